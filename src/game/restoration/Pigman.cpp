/*
 * Runs the pigman as a state machine: the brain ticks the current state every frame, and a state
 * asks the brain for its successor, which a routine then swaps in. The round is Exit, a hidden
 * spell away, Enter, Wait for a book on show, Sit to eat it, and Exit again. States share the
 * brain's `currentTarget`, emptied at each swap, and `lastFoundPoint`, which Wait sets and Sit
 * uses up. The meal ends with a coin, which fills its own pile and destroys itself once that pile
 * is empty.
 */
#include "game/restoration/Pigman.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/navigation/NavAgent.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/missions/MissionHandlerOffice3.h"
#include "game/stacks/ItemPools.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

// Matches the height at which `GiveToken` makes the coin, so the fall ends level with the token
// pool. Change the two together.
constexpr float kCoinDrop = 0.6f;

} // namespace

void PigmanAiStateBase::OnCreated() {
    brain = Self().FindInParents<PigmanBrain>();
}

void PigmanAiStateEnter::ChangeState() {
    brain->ChangeState(PigmanAiState::Wait);
}

void PigmanAiStateEnter::Tick() {
    // A fresh state has no target, so the first tick only picks one and walking begins on the
    // next.
    if (!brain->currentTarget) {
        brain->SetEnterTarget();
        return;
    }
    if (brain->ReachedPoint(brain->currentTarget->Position(), PigmanBrain::kReach))
        ChangeState();
    else
        brain->MoveToDestination(brain->currentTarget->Position());
}

void PigmanAiStateExit::ChangeState() {
    const Ref<AncientBooksMain> main = AncientBooksMain::Instance();
    // With no restoration to run the timer he stays in reach of the exit, and the next tick tries
    // again.
    if (!main) return;
    const Ref<PigmanBrain> pigman = brain;
    main->RunWithTimer(
        kAwaySeconds,
        [pigman] {
            if (pigman) pigman->Self().Hide();
        },
        [pigman] {
            if (!pigman) return;
            pigman->Self().Show();
            pigman->ChangeState(PigmanAiState::Enter);
        });
}

void PigmanAiStateExit::Tick() {
    if (!brain->currentTarget) {
        brain->SetExitTarget();
        return;
    }
    if (brain->ReachedPoint(brain->currentTarget->Position(), PigmanBrain::kReach))
        ChangeState();
    else
        brain->MoveToDestination(brain->currentTarget->Position());
}

void PigmanAiStateWait::ChangeState() {
    brain->ChangeState(PigmanAiState::Sit);
}

void PigmanAiStateWait::Enter() {
    if (!main) main = AncientBooksMain::Instance();
}

void PigmanAiStateWait::Tick() {
    if (!main) return;
    foundDisplayPoint = main->HasReadyBooks();
    if (!foundDisplayPoint) return;
    brain->SetDisplayPoint(foundDisplayPoint);
    // Arrival counts from `kReach` away, so the agent may still be heading for the wait point. Its
    // destination becomes his own position.
    brain->Stay();
    ChangeState();
}

void PigmanAiStateSit::Enter() {
    goinToSit = true;
    const Ref<AncientBooksMain> main = AncientBooksMain::Instance();
    // The book leaves the show as he sets off for his seat, before he eats. Without a desk the
    // point is only marked empty.
    if (brain->lastFoundPoint && main && main->ancientBookDisplayDesk)
        main->ancientBookDisplayDesk->TakeBook(*brain->lastFoundPoint);
    else if (brain->lastFoundPoint)
        brain->lastFoundPoint->SetAsEmpty();
}

void PigmanAiStateSit::Tick() {
    if (!goinToSit || !brain->eatPoint) return;
    if (brain->ReachedPoint(brain->eatPoint->Position(), PigmanBrain::kReach)) {
        brain->SetWalk(false);
        // Cleared so that the meal starts once; otherwise every later tick would start another
        // `EatRoutine`.
        goinToSit = false;
        brain->Sit();
    } else {
        brain->SetWalk(true);
        brain->MoveToDestination(brain->eatPoint->Position());
    }
}

void PigmanAiStateSit::Exit() {
    // Reached when the meal is over, `kCoinDelay` seconds before the coin is given.
    Simulation::Schedule<PigEatBookEnd>();
}

void PigMissionTrigger::OnTriggerEnter(Collider& body) {
    if (!player || &body != player.Get()) return;
    if (missionHandlerOffice3) missionHandlerOffice3->PigMissionEnterZone();
}

void PigmanCoin::OnFirstFrame() {
    if (!pile) return;
    OfficeModel& office = CurrentOffice();
    // The pile pays as many times the first token's worth as it holds tokens, so the coin is split into equal tokens:
    // as many as asked for, or the nearest fewer that divide its worth, lest a remainder be lost.
    int count = std::max(tokens, 1);
    while (worth % count != 0) --count;
    // With a worth of 200, 4 tokens make 50 each; 6 asked for become 5 of 40, as 200 does not
    // divide by 6.
    for (int i = 0; i < count; ++i) {
        TokenInstance& token = office.tokenPool->Request();
        token.currency = Economy::CreateCurrencyInstance(office.normalCurrency.CurrenncyItem, worth / count);
        pile->Push(token);
    }
    // Until this is set, `OnUpdate` does not take an empty pile for a collected one.
    _filled = true;
    // Dropped from the pigman's hands, it falls to the floor.
    Tween::Move(Self(), Self().Position() - kUp * kCoinDrop, 0.45f).Ease(Ease::OutBounce);
}

void PigmanCoin::OnUpdate() {
    // Collected: the tokens fly to the player on their own, and the empty coin goes.
    if (_filled && pile && !pile->HasToken()) {
        // Cleared so that the destruction is scheduled once.
        _filled = false;
        After(1, [this] { Self().Destroy(); });
    }
}

void PigmanTokenPool::GiveToken() {
    coin.Create(Self().Position() + kUp * 0.6f);
}

void PigmanBrain::OnFirstFrame() {
    Init();
    // He starts by leaving, so his first entrance comes after a full spell away.
    ChangeState(PigmanAiState::Exit);
}

void PigmanBrain::Init() {
    if (initialized) return;
    initialized = true;
    if (!anim) anim = Self().FindInChildren<Animator>(Hidden::Include);
    if (!agent) agent = Self().Find<NavAgent>();
    if (!tokenPool) tokenPool = Self().Find<PigmanTokenPool>();
    allStates = Self().FindAllInChildren<PigmanAiStateBase>(Hidden::Include);
}

void PigmanBrain::OnUpdate() {
    if (currentState) currentState->Tick();
}

void PigmanBrain::ChangeState(PigmanAiState id) {
    // A request during the cooldown is dropped, not queued. Ticking states simply ask again. The
    // test must precede `Stop`: a routine stopped in its cooldown would never clear the flag, and
    // no state could follow.
    if (changeStateOnCooldown) return;
    changeStateCached.Stop();
    changeStateCached = StartRoutine(ChangeStateRoutine(id));
}

Routine PigmanBrain::ChangeStateRoutine(PigmanAiState id) {
    // `currentStateName` means nothing until a state is set, hence both tests.
    if (currentState && id == currentStateName) co_return;
    const auto found = std::ranges::find_if(
        allStates, [id](const Ref<PigmanAiStateBase>& state) { return state && state->state == id; });
    if (found == allStates.end()) {
        Log::Problem("state not found : " + NameOf(id));
        co_return;
    }
    if (currentState) {
        // Each state must pick its own target. If Enter inherited the exit point he stands on, it
        // would count as arrived and go straight to Wait.
        currentTarget = nullptr;
        currentState->Exit();
    }
    if (id == PigmanAiState::Enter || id == PigmanAiState::Exit) {
        // The meal switched the agent off, and `MoveToDestination` does nothing while it is off.
        if (agent) agent->SetEnabled(true);
        SetWalk(true);
    } else if (id == PigmanAiState::Wait) {
        if (agent) agent->SetEnabled(true);
        SetWalk(false);
    }
    if (debug) Log::Info("pigman state " + NameOf(id));
    currentState = *found;
    currentStateName = id;
    currentState->Enter();
    changeStateOnCooldown = true;
    co_await NextFrame();
    changeStateOnCooldown = false;
}

bool PigmanBrain::ReachedPoint(const Vec3& point, float distance) const {
    const Vec3 here = Self().Position();
    // Height is ignored: only the distance along the floor counts.
    return glm::length(Vec2(here.x - point.x, here.z - point.z)) <= distance;
}

void PigmanBrain::Stay() {
    MoveToDestination(Self().Position());
}

void PigmanBrain::MoveToDestination(const Vec3& point) {
    if (agent && agent->IsEnabled()) agent->SetDestination(point);
}

void PigmanBrain::SetExitTarget() {
    if (!exitPoints.empty()) currentTarget = Random::Pick(exitPoints);
}

void PigmanBrain::SetWalk(bool walk) {
    if (anim) anim->SetBool(Walk, walk);
}

void PigmanBrain::Sit() {
    StartRoutine(EatRoutine());
}

Routine PigmanBrain::EatRoutine() {
    SetWalk(false);
    co_await NextFrame();
    // Off before he is placed on the seat, so that navigation does not steer him while he eats.
    if (agent) agent->SetEnabled(false);
    if (eatPoint) {
        Self().SetPosition(eatPoint->Position());
        Self().SetRotation(eatPoint->Rotation());
    }
    if (foodBookObject) foodBookObject->Show();
    if (anim) anim->SetTrigger(Eat);
    co_await Seconds(kMealSeconds);
    if (foodBookObject) foodBookObject->Hide();
    ChangeState(PigmanAiState::Exit);
    // He is already leaving during this delay, so the coin drops wherever the pool is by then.
    co_await Seconds(kCoinDelay);
    if (tokenPool) tokenPool->GiveToken();
}

} // namespace Quillmont
