// The pigman of the library, who comes for the restored books on show, eats one and leaves a coin.
#pragma once

#include <vector>

#include "game/kernel/Factories.h"
#include "game/restoration/AncientBooks.h"
#include "game/stacks/TokenHolder.h"
#include "packages/utility/NamedEnum.h"

namespace Engine {
class NavAgent;
}

namespace Quillmont {

class MissionHandlerOffice3;

NAMED_ENUM(PigmanAiState, Enter, Exit, Wait, Sit)

class PigmanBrain;

/// One of the pigman's states, on an object under him.
class PigmanAiStateBase : public Component {
public:
    explicit PigmanAiStateBase(PigmanAiState id) : state(id) {}

    /// Asks for the state that follows this one.
    virtual void ChangeState() = 0;
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Tick() {}

    Ref<PigmanBrain> brain;
    PigmanAiState state;

protected:
    void OnCreated() override;
};

class PigmanAiStateEnter final : public PigmanAiStateBase {
public:
    PigmanAiStateEnter() : PigmanAiStateBase(PigmanAiState::Enter) {}
    void ChangeState() override;
    void Tick() override;
};

/// Walks out and is away a while; the return runs on the restoration's object, which stays shown.
class PigmanAiStateExit final : public PigmanAiStateBase {
public:
    static constexpr float kAwaySeconds = 7.5f;

    PigmanAiStateExit() : PigmanAiStateBase(PigmanAiState::Exit) {}
    void ChangeState() override;
    void Tick() override;
};

class PigmanAiStateWait final : public PigmanAiStateBase {
public:
    PigmanAiStateWait() : PigmanAiStateBase(PigmanAiState::Wait) {}
    void ChangeState() override;
    void Enter() override;
    void Tick() override;

    Ref<AncientBooksMain> main;
    AncientBookDisplayDesk::DisplayPoint* foundDisplayPoint = nullptr;
};

class PigmanAiStateSit final : public PigmanAiStateBase {
public:
    PigmanAiStateSit() : PigmanAiStateBase(PigmanAiState::Sit) {}
    void ChangeState() override {}
    void Enter() override;
    void Exit() override;
    void Tick() override;

    bool goinToSit = false;
};

/// Tells the library's missions that the player has come to the pigman's corner.
class PigMissionTrigger final : public Component, public ContactListener {
public:
    Ref<Collider> player;
    Ref<MissionHandlerOffice3> missionHandlerOffice3;

private:
    void OnTriggerEnter(Collider& body) override;
};

/// The pigman's coin: a pile filled as it appears, collected whole by walking over it, and gone once empty.
class PigmanCoin final : public Component {
public:
    Ref<TokenHolder> pile;
    int tokens = 4;
    int worth = 200; ///< Of the whole coin, paid whole.

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    bool _filled = false;
};

/// Drops the pigman's coin.
class PigmanTokenPool final : public Component {
public:
    void GiveToken();

    ObjectFactory coin;
};

class PigmanBrain final : public Component {
public:
    static constexpr float kReach = 1.75f;
    static constexpr float kMealSeconds = 9.5f;
    static constexpr float kCoinDelay = 1.8f;
    static constexpr std::string_view Walk = "Walk", Eat = "Eat";

    void Init();
    void ChangeState(PigmanAiState id);
    bool ReachedPoint(const Vec3& point, float distance) const;
    void Stay();
    void MoveToDestination(const Vec3& point);
    void SetEnterTarget() { currentTarget = waitPoint; }
    void SetExitTarget();
    void SetDisplayPoint(AncientBookDisplayDesk::DisplayPoint* point) { lastFoundPoint = point; }
    void SetWalk(bool walk);
    void Sit();

    bool debug = false;
    Ref<Object> currentTarget;
    Ref<PigmanAiStateBase> currentState;
    AncientBookDisplayDesk::DisplayPoint* lastFoundPoint = nullptr;
    bool initialized = false;
    bool changeStateOnCooldown = false;
    PigmanAiState currentStateName = PigmanAiState::Enter;
    std::vector<Ref<PigmanAiStateBase>> allStates;
    RoutineHandle changeStateCached;
    std::vector<Ref<Object>> exitPoints;
    Ref<Object> waitPoint;
    Ref<Object> eatPoint;
    Ref<Object> foodBookObject;
    Ref<Animator> anim;
    Ref<NavAgent> agent;
    Ref<PigmanTokenPool> tokenPool;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine ChangeStateRoutine(PigmanAiState id);
    Routine EatRoutine();
};

} // namespace Quillmont
