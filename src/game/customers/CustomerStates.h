// The states that the graphs of all kinds of customer are made of.
#pragma once

#include "game/customers/CustomerBase.h"
#include "packages/state_machine/AbstractState.h"

namespace Quillmont {

/// A state of one customer's graph.
class CustomerState : public AbstractState {
public:
    explicit CustomerState(CustomerBase& customer) : _customer(customer) {}

    /// Nothing can be handed to a customer unless a state opens its stack again.
    void Enter() override;

protected:
    Routine ArriveWithin(float radius, Vec3 destination);

    Ref<CustomerBase> _customer;
};

/// Waits until the office's spawner lets customers move.
class CustomerIdleState final : public CustomerState {
public:
    using CustomerState::CustomerState;
    Routine Execute() override;
};

/// Joins the line that the cashier names, and walks up to its end.
class CustomerMoveToCashierZoneState : public CustomerState {
public:
    using CustomerState::CustomerState;
    void Enter() override;
    Routine Execute() override;

protected:
    void Join(CustomerQueue& line, CustomerAnimationType gait);

    Vec3 destination = kZero;
};

/// Moves up slot by slot, and ends at the head of the line.
class CustomerQueueState : public CustomerState {
public:
    explicit CustomerQueueState(CustomerBase& customer,
                                CustomerAnimationType walking = CustomerAnimationType::WalkWithPaper,
                                CustomerAnimationType standing = CustomerAnimationType::Collect)
        : CustomerState(customer), _walking(walking), _standing(standing) {}

    void Enter() override;
    Routine Execute() override;

private:
    virtual CustomerQueue& Line() const { return *_customer->GetCashierQueue(); }
    void WalkToSlot();

    CustomerAnimationType _walking;
    CustomerAnimationType _standing;
    int indexinQueue = -1;
};

/// Makes room for the next customer, walks out and is gone.
class CustomerExitFromShopState final : public CustomerState {
public:
    using CustomerState::CustomerState;
    void Enter() override;
    Routine Execute() override;

private:
    Vec3 destination = kZero;
};

} // namespace Quillmont
