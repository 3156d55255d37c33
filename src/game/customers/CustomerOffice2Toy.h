// The toy corner's customers, who take toys from a toy shelf, queue at the book store's counter and pay: the customer,
// its states, its graph and its spawner.
#pragma once

#include <vector>

#include "game/customers/CustomerManagerBase.h"
#include "game/customers/CustomerStates.h"
#include "game/customers/ShelfCustomerStateMachine.h"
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
class CustomerMoveToBookShelfZoneStateOffice2_Toy final : public CustomerMoveToShelfState {
public:
    explicit CustomerMoveToBookShelfZoneStateOffice2_Toy(CustomerOffice2_Toy& customer)
        : CustomerMoveToShelfState(customer), _customer(customer) {}

    void Enter() override;
    Routine Execute() override;

private:
    Ref<CustomerOffice2_Toy> _customer;
    Vec3 _target = kZero;
};

/// Takes toys at the shelf.
class CustomerRecieveBookStateOffice2_Toy final : public CustomerReceiveAtShelfState {
public:
    explicit CustomerRecieveBookStateOffice2_Toy(CustomerOffice2_Toy& customer)
        : CustomerReceiveAtShelfState(customer), _customer(customer) {}

private:
    EmojiObject& Emoji() const override;

    Ref<CustomerOffice2_Toy> _customer;
};

/// The book customer's course, with toys.
class CustomerStateMachineOffice2_Toy final : public ShelfCustomerStateMachine {
private:
    AbstractState& ConfigureStateMachine() override;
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
