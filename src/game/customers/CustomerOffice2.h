// The book store's customers, who take books from a shelf, queue at the counter and pay: the customer, its states,
// its graph and its spawner.
#pragma once

#include "engine/physics/Collider.h"
#include "game/customers/CustomerManagerBase.h"
#include "game/customers/CustomerStateMachineBase.h"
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
class CustomerMoveToBookShelfZoneStateOffice2 final : public CustomerState {
public:
    explicit CustomerMoveToBookShelfZoneStateOffice2(CustomerOffice2& customer)
        : CustomerState(customer), _customer(customer) {}

    void Enter() override;
    Routine Execute() override;
    void Exit() override { Log::Info("Exiting state"); }

    /// Whether entering the zone means arriving.
    bool IsSelectedZone(const Zone& zone) const { return selectedZone.Get() == &zone; }
    void ReachedTarget() { reachedTarget = true; }

private:
    void WalkToShelf();
    void LookForFullerShelf();

    Ref<CustomerOffice2> _customer;
    Ref<Zone> selectedZone;
    Vec3 _target = kZero;
    bool reachedTarget = false;
};

/// Holds out its arms at the shelf until its stack is full. Sad after ten seconds, it gives up after eighteen and
/// leaves with whatever it has been given.
class CustomerRecieveBookStateOffice2 final : public CustomerState {
public:
    explicit CustomerRecieveBookStateOffice2(CustomerOffice2& customer)
        : CustomerState(customer), _customer(customer) {}

    void Enter() override;
    Routine Execute() override;
    void Exit() override;

    int showEmojiTime = 10; ///< Seconds.
    int exitTime = 18;      ///< Seconds.

private:
    Ref<CustomerOffice2> _customer;
    int timer = 0;
};

/// Joins a line at the counter, and gives its place at the shelf to the next customer.
class CustomerMoveToCashierZoneStateOffice2 final : public CustomerMoveToCashierZoneState {
public:
    using CustomerMoveToCashierZoneState::CustomerMoveToCashierZoneState;
    void Enter() override;
    Routine Execute() override;
};

/// Waits until it may move, takes books at a shelf, then queues and pays, or gives up and leaves.
class CustomerStateMachineOffice2 final : public CustomerStateMachineBase, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    AbstractState& ConfigureStateMachine() override;

    CustomerMoveToBookShelfZoneStateOffice2* _customerMoveToBookShelfZoneState = nullptr; ///< One of the graph's.
    StateMachineStateEvent _enterToPaperReciveZoneMachinEvent;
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
