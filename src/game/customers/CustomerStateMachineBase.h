#pragma once

#include "game/customers/CustomerStates.h"
#include "packages/state_machine/StateMachine.h"

namespace Quillmont {

/// Runs a customer's graph from its first frame until the customer is gone or the player leaves the office.
class CustomerStateMachineBase : public Component {
public:
    void Shopping() { _shopping.Execute(); }
    void ExitFromShop() { _exitFromShop.Execute(); }

    /// Null before the first frame.
    const AbstractState* CurrentState() const { return _stateMachine.CurrentState(); }

protected:
    /// Adds the states and their links, and returns the one to start in.
    virtual AbstractState& ConfigureStateMachine() = 0;

    template <class State, class Customer>
    State& AddState(Customer& customer) {
        return static_cast<State&>(*_states.emplace_back(std::make_unique<State>(customer)));
    }

    StateMachineStateEvent _shopping;
    StateMachineStateEvent _exitFromShop;

private:
    void OnEnabled() override;
    void OnFirstFrame() override { _stateMachine.Run(ConfigureStateMachine()); }
    void ChangeOffice() { _stateMachine.Stop(); }

    std::vector<std::unique_ptr<AbstractState>> _states;
    StateMachine _stateMachine; ///< Last, so that it ends before the states do.
};

} // namespace Quillmont
