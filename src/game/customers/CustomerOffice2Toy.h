// The toy corner's customers, who take toys from a toy shelf, queue at the book store's counter and pay: the customer,
// its states, its graph and its spawner.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/customers/CustomerManagerBase.h"
#include "game/customers/CustomerStateMachineBase.h"
#include "game/customers/CustomerStates.h"
#include "game/kernel/Factories.h"

namespace Quillmont {

class CustomerManagerOffice2_Toy;
class EmojiObject;
class ToyHolder;
class ToyShelf;
class Zone;

/// Walks at the customers' own speed, and waits at a toy shelf for its toys.
class CustomerOffice2_Toy final : public CustomerBase {
public:
    void Initialized(Cashier& cashier) override;
    ToyHolder& Holder() const { return *holder; }
    void SetShelf(ToyShelf& shelf);
    /// Absent once it has left its shelf.
    Ref<ToyShelf> GetToyShelf() const;
    void OnLeaving() override;

    Ref<ToyHolder> holder;                ///< Also the base's stack; its capacity is how many toys the customer buys.
    Ref<Object> progressObj, progressBar; ///< Unused: the pay timer is the base's.
    Ref<EmojiObject> emojiObj;
    Ref<CustomerManagerOffice2_Toy> spawner;
};

/// Walks to its place at its toy shelf.
class CustomerMoveToBookShelfZoneStateOffice2_Toy final : public CustomerState {
public:
    explicit CustomerMoveToBookShelfZoneStateOffice2_Toy(CustomerOffice2_Toy& customer)
        : CustomerState(customer), _customer(customer) {}

    void Enter() override;
    Routine Execute() override;
    bool IsSelectedZone(const Zone& zone) const { return selectedZone.Get() == &zone; }

private:
    Ref<CustomerOffice2_Toy> _customer;
    Ref<Zone> selectedZone;
    Vec3 _target = kZero;
};

/// Stands at the shelf until its stack is full. Sad after ten seconds, it gives up after eighteen.
class CustomerRecieveBookStateOffice2_Toy final : public CustomerState {
public:
    explicit CustomerRecieveBookStateOffice2_Toy(CustomerOffice2_Toy& customer)
        : CustomerState(customer), _customer(customer) {}

    void Enter() override;
    Routine Execute() override;
    void Exit() override;

    int showEmojiTime = 10; ///< Seconds.
    int exitTime = 18;      ///< Seconds.

private:
    Ref<CustomerOffice2_Toy> _customer;
    int timer = 0;
};

/// The book customer's course, with toys.
class CustomerStateMachineOffice2_Toy final : public CustomerStateMachineBase, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    AbstractState& ConfigureStateMachine() override;

    CustomerMoveToBookShelfZoneStateOffice2_Toy* _customerMoveToBookShelfZoneState = nullptr;
    StateMachineStateEvent _enterToPaperReciveZoneMachinEvent;
};

/// Sends up to six toy customers, and never more than there are toys on display.
class CustomerManagerOffice2_Toy final : public CustomerManagerBase {
public:
    static constexpr int kToyCustomerLimit = 6;

    bool CanMove() const override;
    int GetTotalShelfPoint() const { return kToyCustomerLimit; }
    void Left(CustomerBase& customer);

    ObjectFactory customerTemplate;
    Ref<CustomerOffice2_Toy> customer;            ///< The one made last.
    std::vector<Ref<CustomerBase>> customersList; ///< The toy customers present.

private:
    Routine Create() override;
    int GetTotalCustomer() const override { return kToyCustomerLimit; }
    CustomerBase& Instantiate() override;
    void SetMesh();
};

} // namespace Quillmont
