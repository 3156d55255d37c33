// The shooting game at the joy room's bar: a shelf of glasses, one bullet fired again and again at a moving aim, and
// a gift of the lifetime revenue for breaking enough of them.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/stacks/Zone.h"

namespace Engine {
class RigidBody;
} // namespace Engine

namespace Quillmont {

class BarMinigameManager;
class MinigameBar;
class Player;
class PlayerMovementController;

/// One glass of the shelf. It breaks when it reaches a floor tagged "Break".
class BarGlass final : public Component, public ContactListener {
public:
    static constexpr const char* kTag = "Glass";
    static constexpr const char* kFloorTag = "Break";

    void Init(BarMinigameManager& manager) { _manager = manager; }
    /// Back on the shelf, held still; it settles under physics a second later.
    void Reset();
    void Break();
    bool Broken() const { return !Self().IsActive(); }

    Ref<RigidBody> rb;

private:
    void OnCreated() override;
    void OnCollisionEnter(Collider& other) override;
    void Release();

    Ref<BarMinigameManager> _manager;
    Vec3 startPos = kZero;
    RoutineHandle _release;
};

/// The one bullet, reused for every shot. It vanishes on the first glass that it touches.
class Bullet final : public Component, public ContactListener {
public:
    void Init(BarMinigameManager& manager) { _manager = manager; }
    /// Held still and hidden, with its collider off.
    void Reset();
    /// Shown at the point, unturned, waiting for the shot.
    void StartMinigame(const Vec3& point);
    /// One push of `speed` times the direction for a single physics step: the direction's length counts.
    void Shoot(const Vec3& direction);

    Ref<RigidBody> rb;
    Ref<Collider> collid;
    float speed = 60;

private:
    void OnCollisionEnter(Collider& other) override;

    Ref<BarMinigameManager> _manager;
    Vec3 _direction = kZero;
};

/// The spot in front of the bar. While open, walking in starts a game.
class BarMinigameZone final : public Zone {
public:
    void SetZoneState(bool canUse);
    bool IsOpen() const { return _canUse; }

    Ref<BarMinigameManager> minigameManager;
    std::vector<Ref<Object>> activeObjects; ///< Shown while open.
    Ref<Object> deactiveObject;             ///< Shown while closed.

private:
    void OnEnabled() override { SetZoneState(false); }
    void OnTriggerEnter(Collider& other) override;

    bool _canUse = false;
};

/// Runs the game: turns, shots, broken glasses, the end and its gift.
class BarMinigameManager final : public Component {
public:
    void StartGame();
    void Shoot();
    void StartNextTurn();
    /// A glass broke at that point.
    void Break(const Vec3& point);
    void CheckEndGame();
    /// The game is over for good: the onboarding mission ends, and everything goes back.
    void EndMinigame();
    /// Puts the shelf, the bullet, the bar and the player back, and hands control back.
    void EndUseMinigame();
    void UseMinigame();
    void LockMinigame();
    void CalcuteRewards();
    int GetFirstReward() const { return gift1; }
    int GetSecendReward() const { return gift2; }
    /// Whether a game runs now, from its start until everything is put back.
    bool Playing() const { return _playing; }
    int BrokenGlasses() const { return brokenGlassCounter; }
    int UsedBullets() const { return bulletCounter; }

    Ref<Object> aim;
    Ref<Object> tapToPlay;
    Ref<Object> lookAtPos;
    Ref<Object> cam;
    Ref<BarMinigameZone> zone;
    Ref<Bullet> _bullet;
    Ref<MinigameBar> minigameBar;
    Ref<Object> bottleParent; ///< Its children are the glasses.
    Ref<Object> stage;        ///< The shelf, its glasses, the spot and the seat: they stand with the bar.
    Template breakparticle;
    std::vector<Ref<ParticleSystem>> particleList;
    float aimReach = 2.5f;    ///< How far the aim sweeps to either side along the shelf.
    float aimSeconds = 1.15f; ///< From one end of its sweep to the other.
    int gift1 = 100;
    int gift2 = 200;
    int glassCount = 0;
    int bulletCount = 6;
    int getGift1 = 3;
    bool canTap = false;
    bool showEndPopup = false;
    Vec3 startShootPoint = kZero;
    Vec3 shootOffset{0.2f, 2.4f, 1.0f}; ///< From the player's feet.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void ResetGlasses();
    /// Whether the joy room's bar has been put in place.
    static bool BarStands();
    void SetStacksShown(bool shown);
    Routine Turn();
    Routine ShotEnd();
    void PullBack();
    std::vector<Ref<BarGlass>> Glasses() const;

    Ref<Player> _player;
    int brokenGlassCounter = 0;
    int bulletCounter = 0;
    bool _playing = false;
    RoutineHandle _turn, _shotEnd;
    Tween _pullBack, _aimSweep;
    Vec3 _aimStart = kZero;
};

} // namespace Quillmont
