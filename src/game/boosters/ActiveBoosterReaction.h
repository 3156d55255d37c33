/*
 * Holds four optional callbacks and ties each to its booster event for as long as the component is
 * enabled.
 */
#pragma once

#include "game/kernel/messages/BoosterMessages.h"

namespace Quillmont {

/// Calls its owner back when fever mode or double income starts or ends. A callback may be empty.
class ActiveBoosterReaction : public Component {
public:
    using Action = std::function<void()>;

    void SetFeverModeAction(Action on, Action off) {
        _activeFever = std::move(on);
        _deactiveFever = std::move(off);
    }
    void SetF2XIncomeAction(Action on, Action off) {
        _active2XIncome = std::move(on);
        _deactive2XIncome = std::move(off);
    }

private:
    // The subscriptions are made whether or not callbacks are set yet.
    void OnEnabled() override {
        Relay<ActiveFeverModeEvent>(_activeFever);
        Relay<DeactiveFeverModeEvent>(_deactiveFever);
        Relay<Active2xIncomeEvent>(_active2XIncome);
        Relay<Deactive2xIncomeEvent>(_deactive2XIncome);
    }

    // The lambda keeps a reference to the member, not a copy, so an action set or replaced after
    // enabling is the one that runs. Pass only members here: a temporary would be gone by the time
    // the event comes.
    template <class M>
    void Relay(const Action& member) {
        WhileEnabled(M::OnExecute(), [&member] {
            if (member) member();
        });
    }

    Action _activeFever, _deactiveFever, _active2XIncome, _deactive2XIncome;
};

using CashierBooster = ActiveBoosterReaction;

} // namespace Quillmont
