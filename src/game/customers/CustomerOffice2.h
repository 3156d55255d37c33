// The book store's customers, who take books from a shelf, queue at the counter and pay: the customer, its states,
// its graph and its spawner.
#pragma once

#include "game/customers/CustomerManagerBase.h"
#include "game/customers/ShelfCustomerStateMachine.h"
#include "game/stacks/BookHolder.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

class BookShelf;
class EmojiObject;
class Zone;

/// Walks half as fast again as office 1's customers, until a fever starts or ends: a fever sets the plain speed.
class CustomerOffice2 final : public CustomerBase, public IBookCarrierKind {
public:
    void Initialized(Cashier& cashier) override;
    /// Shelves hand books to customers, and take none from them.
    BookCarrierKind CarrierKind() const override { return BookCarrierKind::Customer; }
    BookHolder& Holder() const { return *holder; }
    /// The shelf it was sent to; absent once it has left it.
    Ref<BookShelf> GetShelf() const;

    Ref<BookHolder> holder; ///< Also the base's stack; its capacity is how many books the customer buys.
    Ref<EmojiObject> emojiObj;
    float speedFactor = 1.5f;
};

/// Walks to its place at its shelf, and on the way moves to any shelf of the same genre that holds more books.
class CustomerMoveToBookShelfZoneStateOffice2 final : public CustomerMoveToShelfState {
public:
    explicit CustomerMoveToBookShelfZoneStateOffice2(CustomerOffice2& customer)
        : CustomerMoveToShelfState(customer), _customer(customer) {}

    void Enter() override;
    Routine Execute() override;
    void Exit() override { Log::Info("Exiting state"); }
    void ReachedTarget() override;

private:
    void WalkToShelf();
    void LookForFullerShelf();

    Ref<CustomerOffice2> _customer;
    Vec3 _target = kZero;
    bool reachedTarget = false;
};

/// Takes books at the shelf, and shows it collects them once it has one.
class CustomerRecieveBookStateOffice2 final : public CustomerReceiveAtShelfState {
public:
    explicit CustomerRecieveBookStateOffice2(CustomerOffice2& customer)
        : CustomerReceiveAtShelfState(customer), _customer(customer) {}

private:
    void Look() override;
    EmojiObject& Emoji() const override;

    Ref<CustomerOffice2> _customer;
};

/// Joins a line at the counter, and gives its place at the shelf to the next customer.
class CustomerMoveToCashierZoneStateOffice2 final : public CustomerMoveToCashierZoneState {
public:
    using CustomerMoveToCashierZoneState::CustomerMoveToCashierZoneState;
    void Enter() override;
    Routine Execute() override;
};

/// Waits until it may move, takes books at a shelf, then queues and pays, or gives up and leaves.
class CustomerStateMachineOffice2 final : public ShelfCustomerStateMachine {
private:
    AbstractState& ConfigureStateMachine() override;
};

/// Sends customers to shelves with a free place: six for each shelf area the player owns, or twelve once the counter
/// has opened its second line.
class CustomerManagerOffice2 final : public CustomerManagerBase {
public:
    bool CanMove() const override;
    int GetTotalShelfPoint() const;
    bool HasShelfPoint() const;
    /// Of a genre drawn from all the shelves, the fullest shelf with a free place; none if it has none.
    static Ref<BookShelf> GetFreeShelf();

private:
    Routine Create() override;
    /// The places at all the shelves.
    int GetTotalCustomer() const override;
    Routine SetShelf();
    static bool IsShelfAreaUnlocked(const Ref<PlayerInventoryItem>& area);
    static void SetMesh(CustomerBase& customer);
};

} // namespace Quillmont
