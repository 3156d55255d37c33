#include "packages/state_machine/StateMachine.h"

#include "engine/scene/Scenes.h"

namespace Corvex {
namespace {

class RoutineHost final : public Component {};

RoutineHost& Host() {
    Ref<RoutineHost>& host = Runtime::Get<Ref<RoutineHost>>();
    if (!host) host = Scenes::KeptRoot().AddChild("state machines").Add<RoutineHost>();
    return *host;
}

} // namespace

StateMachine::~StateMachine() {
    _behaviour.Stop();
    _loop.Stop();
}

void StateMachine::Run(AbstractState& first) {
    SetCurrentState(first);
    Run();
}

void StateMachine::Run() {
    if (!IsRunning()) _loop = Host().StartRoutine(Loop());
}

void StateMachine::SetCurrentState(AbstractState& state) {
    Skip();
    _currentState = &state;
    // A state that fails on entry must not take the loop down with it.
    Guard([this] { Play(); });
}

void StateMachine::Stop() {
    if (!IsRunning()) return;
    Skip();
    _loop.Stop();
}

void StateMachine::Play() {
    if (std::exchange(_playLock, true)) return;
    _currentState->Enter();
    _behaviour = Host().StartRoutine(_currentState->Execute());
}

void StateMachine::Skip() {
    if (!_behaviour.Running()) return;
    _behaviour.Stop();
    Exit();
}

void StateMachine::Exit() {
    if (std::exchange(_playLock, false)) _currentState->Exit();
}

void StateMachine::MoveTo(AbstractState& next) {
    Exit();
    _currentState->DisableLinks();
    SetCurrentState(next);
    _currentState->EnableLinks();
}

Routine StateMachine::Loop() {
    while (true) {
        if (_currentState && !_behaviour.Running()) {
            if (AbstractState* next = _currentState->ValidateLinks()) MoveTo(*next);
        }
        co_await NextFrame();
    }
}

} // namespace Corvex
