/*
 * Switches a paper helper's graph on when he is hired, and links standing by to the paper round in
 * both directions.
 */
#include "game/staff/Helper.h"

#include "game/kernel/messages/BoosterMessages.h"

namespace Quillmont {

void Helper::OnEnabled() {
    PaperCarrier::OnEnabled();
    WhileEnabled(StateMachineState, &Helper::RunStateMachine);
}

AbstractState& HelperStateMachine::ConfigureStateMachine() {
    auto& idle = AddState<IdleState>(*_helper);
    AbstractState& toPrinter = AddRound(*_helper);
    idle.AddLink(toPrinter);
    // The way back to idle, which gives up his printer and halts him.
    toPrinter.AddLink(LockVipHelper, idle);
    return idle;
}

void IdleState::Enter() {
    Log::Info("EnterIDLEr");
    Simulation::Schedule<LockVIPHelperEvent>();
    _helper.stateMachine->ReleasePrinter();
    _helper.StopMoving();
    _helper.SetAnimation(Pose::Idle);
    if (_helper.isVIP) _helper.Self().SetLocalRotation(kNoRotation);
}

Routine IdleState::Execute() {
    // Both must hold in the same check: he is unlocked and his kind of desk has work.
    co_await Until([this] { return !_helper.IsLocked() && HasPaperWork(_helper.holderName); });
}

} // namespace Quillmont
