// The book store's thief, who comes at intervals of the day's play time, sneaks up to a stocked shelf or a pile of
// cash, steals from it and runs out past the guard's post; the player who touches him as he runs fights him off.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/Quillmont.h"
#include "game/kernel/Factories.h"

namespace Engine {
class Animator;
class CameraRig;
class NavAgent;
class ParticleSystem;
} // namespace Engine

namespace Quillmont {

class BookShelf;
class SumoBrain;
class ThiefBrain;
class TokenHolder;
class TokenInstance;

enum class ThiefAiState { Hidden = 0, Sneak = 1, Steal = 2, Run = 3, Scared = 4, Fight = 5, Wait = 6, HitBySumo = 7 };

std::string_view ThiefStateName(ThiefAiState state);

/// The effects of a visit: the puff where he comes and goes, the fight's cloud, the arrow over him and three cameras.
class ThiefFx final : public Component {
public:
    void PlayPoof(const Vec3& position);
    void ControlCamera(bool on) { Take(thiefVcm, on); }
    void ControlFightCamera(bool on) { Take(fightVcm, on); }
    void ControlSumoCamera(bool on) { Take(sumoVcm, on); }
    void ControlRenders(bool on);
    void ControlRedArrow(bool on);
    void ControlFightFx(const Vec3& position, bool on);

    Ref<Object> thiefSkinRenderer, thiefBagRenderer, thiefRedArrow;
    Ref<CameraRig> thiefVcm, fightVcm, sumoVcm;
    Ref<ParticleSystem> spawnParticle, fightParticle;

private:
    static void Take(const Ref<CameraRig>& rig, bool on);
};

/// What the thief drops when he is caught or knocked down: a small pile worth its tokens, which the player collects.
class ThiefTokenPool final : public Component {
public:
    ObjectFactory token;
};

/// The pile the thief drops: it lays its tokens when it appears, and goes once they are collected.
class ThiefLoot final : public Component {
public:
    Ref<TokenHolder> pile;
    const FactorySO<TokenInstance>* tokenFactory = nullptr; ///< Tokens of their own: they leave no pool short.
    int tokens = 8;
    int worth = 25; ///< Cash per token.

private:
    /// Laid at once, so that a player who stands where it lands collects it.
    void OnCreated() override;
    void OnUpdate() override;

    bool _laid = false;
};

/// Chooses what the thief goes for, and catches him when the player touches him on the run.
class ThiefTargets final : public Component {
public:
    void FindTarget();
    void FindBookshelf();
    void FindTokenHolder();
    void EmptyTargets();
    bool CanSteal() const;

    bool debug = false;
    Ref<TokenHolder> chosenTokenHolder;
    Ref<BookShelf> chosenBookshelf;
    std::vector<Ref<TokenHolder>> foundTokenHolders;
    std::vector<Ref<BookShelf>> foundBookShelves;
    Ref<ThiefBrain> thiefBrain;
    Ref<Object> sceneRoot; ///< Where the token piles are looked for.

private:
    static constexpr int kCatchBuffer = 5;
    static constexpr float kCatchRadius = 1.75f;
    static constexpr float kCatchHeight = 2;

    void OnUpdate() override;
    Vec3 ProbePoint() const;

    std::vector<Ref<Collider>> overlappedColliders;
};

class ThiefState_Base;

/// Plays the thief's clips for his states, and hears the moment of the steal clip that takes.
class ThiefAnimationController final : public Component {
public:
    void PlayAnimationForState(ThiefAiState state);
    void PlayIdle();
    void PlayFall();
    void PlaySneakAnimation();
    void PlayStealAnimation();
    void PlayRunAnimation();
    void PlayScaredAnimation();
    void PlayWaitAnimation();
    /// Called by the steal clip.
    void ANIM_EVENT_STEAL();

    Ref<Animator> anim;
    Ref<ThiefBrain> brain;

private:
    void CrossFade(std::string_view state, float seconds);
};

/// Drives the thief through his states, one change a frame at most.
class ThiefBrain final : public Component {
public:
    static constexpr float kSneakSpeed = 3;
    static constexpr float kRunSpeed = 5;

    void Init();
    void ChangeState(ThiefAiState state, bool forced);
    void ControlActivity(bool active);
    void ControlActivityWithDelay(bool active);
    void SpawnAtPosition();
    void MoveToDestination(const Vec3& position);
    void Stay();
    /// Ignores height.
    bool ReachedPoint(const Vec3& point, float distance) const;
    void TryChangeStateToSteal();
    bool IsActive() const { return currentStateName != ThiefAiState::Hidden; }
    bool MustCheckCollision() const { return currentStateName == ThiefAiState::Run; }
    bool CanSteal() const;
    /// Where he walks to for his target: a shelf from its front, where he is seen at it.
    Vec3 Approach() const;
    void FindTarget();
    void GiveToken();
    void ControlStolenBag(bool shown);
    /// The guard has knocked him down.
    void OnHitBySumo();
    void LookAtStealingObject();
    /// Stops walking and turns to face the guard who knocks him down.
    void LookAtSumo(const SumoBrain& guard);
    void SetSpeed(float speed);
    /// The theft itself, at the moment of the steal clip that takes.
    void Steal();
    void PlayFall();

    bool debug = false;
    bool isCaught = false;
    bool initialized = false;
    bool changeStateOnCooldown = false;
    Vec3 currentTarget = kZero;
    ThiefAiState currentStateName = ThiefAiState::Hidden;
    Ref<ThiefState_Base> currentState;
    std::vector<Ref<ThiefState_Base>> allStates;
    Ref<Object> exitPoint, sumoPoint, centerPoint, idlePoint;
    Ref<Object> stolenBagObject;
    Ref<ThiefAnimationController> thiefAnimationController;
    Ref<ThiefTargets> thiefTargets;
    Ref<ThiefTokenPool> thiefTokenPool;
    Ref<ThiefFx> fx;
    Ref<NavAgent> _mAgent;
    Vec3 hidePosition = kZero;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine ChangeStateRoutine(ThiefAiState state, bool forced);
    Routine ActivityLater(bool active);
    Routine FastLookRoutine(Quat start, Quat target);

    RoutineHandle changeStateCached;
};

/// One of the thief's states, on its own object below him.
class ThiefState_Base : public Component {
public:
    /// Decides whether to move on.
    virtual void ChangeState() = 0;
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Tick() {}

    Ref<ThiefBrain> brain;
    ThiefAiState state = ThiefAiState::Hidden;

protected:
    void OnCreated() override { brain = Self().FindInParents<ThiefBrain>(); }
};

class ThiefState_Hidden final : public ThiefState_Base {
public:
    void ChangeState() override {}
    void Enter() override;
};

class ThiefState_Sneak final : public ThiefState_Base {
public:
    static constexpr float kReach = 1.25f;
    static constexpr float kRethinkSeconds = 1.2125f;

    void ChangeState() override;
    void Enter() override;
    void Tick() override;
    void OnSneakStarted();

    bool temporarySneakToTarget = false;
    Vec3 sneakWaitTarget = kZero;
    float sneakWithoutTargetTimer = 0;

private:
    bool _hasWaitTarget = false;
};

class ThiefState_Wait final : public ThiefState_Base {
public:
    static constexpr float kWaitSeconds = 4.2125f;

    void ChangeState() override;
    void Enter() override { waitFindTimer = 0; }
    void Tick() override { ChangeState(); }

    float waitFindTimer = 0;
};

class ThiefState_Steal final : public ThiefState_Base {
public:
    static constexpr float kStealSeconds = 6.4268f;

    void ChangeState() override;
    void Enter() override;
    void Exit() override;
    void Tick() override { ChangeState(); }

    float stealingTimer = 0;
};

class ThiefState_Run final : public ThiefState_Base {
public:
    static constexpr float kReach = 1;

    void ChangeState() override;
    void Enter() override;
    void Tick() override { ChangeState(); }

    bool reachedSumoPoint = false;
};

class ThiefState_Scared final : public ThiefState_Base {
public:
    static constexpr float kScaredSeconds = 2.67f;

    void ChangeState() override {}
    void Enter() override;
    void Exit() override;

private:
    Routine ScaredRoutine();
};

class ThiefState_Fight final : public ThiefState_Base {
public:
    static constexpr float kFightSeconds = 2.67f;
    static constexpr float kPlayerDrop = 10;

    void ChangeState() override {}
    void Enter() override;

private:
    Routine FightRoutine();
};

class ThiefState_HitBySumo final : public ThiefState_Base {
public:
    static constexpr float kDownSeconds = 7;

    void ChangeState() override;
    void Enter() override;
    void Tick() override { ChangeState(); }

    float hitAnimationTimer = 0;
};

/// Brings the thief at intervals of the day's play time, when there is something to steal.
class ThiefSpawner final : public Component {
public:
    static constexpr float kSpawnSpread = 6;
    static constexpr float kSpawnReach = 50;

    bool CanFindTarget();
    void Spawn();

    Ref<ThiefBrain> thiefBrain;
};

/// Keeps the schedule of visits, and the player's place while a fight hides him.
class ThiefManager final : public Component {
public:
    void CheckThiefTime();
    void SendPlayerPositionBeforeFight(Object& player);
    void BringPlayerBackFromFight(Object& player);

    Ref<ThiefSpawner> spawner;
    Ref<ThiefFx> fx;
    int thiefSecondsInterval = 600;
    Vec3 hidePosition = kZero;
    int lastThiefTimeInSeconds = 0;
    Vec3 playerPositionBeforeFight = kZero;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override { CheckThiefTime(); }
    void SwitchOff();
};

/// The store's guard, who knocks the running thief down at his post.
class SumoBrain final : public Component {
public:
    static constexpr float kHitDelay = 1;
    static constexpr float kCameraSeconds = 1;

    void PlayHit();
    void OnHitAnimationEvent();

    Ref<Animator> _animator;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    Routine HitRoutine();
    Routine HitAnimationEventRoutine();
};

} // namespace Quillmont
