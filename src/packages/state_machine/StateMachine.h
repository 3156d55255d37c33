#pragma once

#include "packages/state_machine/AbstractState.h"

namespace Corvex {

/// Runs one state at a time and, once its behaviour has ended, follows its first valid link: one step a frame at most.
///
/// The routines run on a host of their own, so hiding or disabling the owner does not stop them. Destroying the
/// machine does, without exiting the state.
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    ~StateMachine();

    /// The state that runs or ran last; null before the first.
    AbstractState* CurrentState() const { return _currentState; }
    bool IsRunning() const { return _loop.Running(); }

    /// Starts in `first`. Links are enabled only on arriving through a link, so its event links stay dead until then.
    void Run(AbstractState& first);
    void Run();
    /// Switches at once, cutting a running behaviour short. No link is enabled or disabled.
    void SetCurrentState(AbstractState& state);
    /// Exits the state only if its behaviour is still running.
    void Stop();

private:
    void Play();
    void Skip();
    void Exit();
    void MoveTo(AbstractState& next);
    Routine Loop();

    AbstractState* _currentState = nullptr;
    RoutineHandle _behaviour;
    RoutineHandle _loop;
    bool _playLock = false; ///< The current state has been entered and not yet exited.
};

} // namespace Corvex
