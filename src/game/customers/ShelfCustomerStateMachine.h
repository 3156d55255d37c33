// The course that the later offices' shelf customers share: walk to a shelf, take goods there, then queue and pay, or
// give up and leave.
#pragma once

#include "engine/physics/Collider.h"
#include "game/customers/CustomerStateMachineBase.h"

namespace Quillmont {

class EmojiObject;
class Zone;

/// Walks to its place at a shelf; it has arrived once it enters the zone it chose there.
class CustomerMoveToShelfState : public CustomerState {
public:
    using CustomerState::CustomerState;

    /// Whether entering the zone means arriving.
    bool IsSelectedZone(const Zone& zone) const { return selectedZone.Get() == &zone; }
    /// Told as the customer enters its zone, before it starts taking goods.
    virtual void ReachedTarget() {}

protected:
    Ref<Zone> selectedZone;
};

/// Holds out its arms at the shelf until its stack is full. Sad after ten seconds, it gives up after eighteen and
/// leaves with whatever it has been given.
class CustomerReceiveAtShelfState : public CustomerState {
public:
    using CustomerState::CustomerState;

    void Enter() override;
    Routine Execute() override;
    void Exit() override;

    int showEmojiTime = 10; ///< Seconds.
    int exitTime = 18;      ///< Seconds.

protected:
    /// At each look at the stack, before it sees whether the stack is full.
    virtual void Look() {}
    virtual EmojiObject& Emoji() const = 0;

private:
    int timer = 0;
};

/// Waits until it may move, walks to its shelf and takes goods there, then queues at the counter and pays, or gives up
/// and leaves.
class ShelfCustomerStateMachine : public CustomerStateMachineBase, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    /// Adds the course over the office's own states for each step, and returns the one to start in.
    template <class ToShelf, class Receive, class ToCounter, class Pay, class Customer>
    AbstractState& AddShelfCourse(Customer& customer) {
        auto& idle = AddState<CustomerIdleState>(customer);
        auto& toShelf = AddState<ToShelf>(customer);
        auto& receive = AddState<Receive>(customer);
        auto& toCounter = AddState<ToCounter>(customer);
        auto& queue = AddState<CustomerQueueState>(customer);
        auto& pay = AddState<Pay>(customer);
        auto& exit = AddState<CustomerExitFromShopState>(customer);
        _customerMoveToShelfState = &toShelf;
        idle.AddLink(toShelf);
        toShelf.AddLink(_enterToPaperReciveZoneMachinEvent, receive);
        receive.AddLink(_shopping, toCounter);
        receive.AddLink(_exitFromShop, exit);
        toCounter.AddLink(queue);
        queue.AddLink(pay);
        pay.AddLink(exit);
        return idle;
    }

private:
    CustomerMoveToShelfState* _customerMoveToShelfState = nullptr; ///< One of the graph's.
    StateMachineStateEvent _enterToPaperReciveZoneMachinEvent;
};

} // namespace Quillmont
