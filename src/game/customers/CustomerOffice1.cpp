/*
 * Takes the first office's customers from arrival to exit. The spawner adds one while there is a
 * cashier and room, and the graph leads it through the line and the wait at the desk to the way
 * out. The number of sheets drawn on arrival becomes the capacity of the paper holder, which both
 * ends the wait and sets the amount that is paid for. The holder's cantPush is lifted on entering
 * the wait and set again on leaving it.
 */
#include "game/customers/CustomerOffice1.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/customers/Cashier.h"
#include "game/customers/CustomerSkinSo.h"
#include "game/kernel/OfficeModel.h"
#include "game/stacks/PaperHolder.h"

namespace Quillmont {
namespace {

constexpr int kMostSheets = 8;
constexpr int kMostCustomers = 8;
constexpr float kSpawnPauseSeconds = 1;
constexpr float kCountSheetsSeconds = 0.5f;

/// Joins the desk's only line. The walk goes on under the queue state.
class CustomerMoveToCashierZoneStateOffice1 final : public CustomerMoveToCashierZoneState {
public:
    using CustomerMoveToCashierZoneState::CustomerMoveToCashierZoneState;

    void Enter() override {
        CustomerState::Enter();
        Join(*_customer->GetCashier().customerQueue, CustomerAnimationType::Walk);
    }
    // Ends after a single frame and does not wait for the customer to reach the line.
    Routine Execute() override { co_await NextFrame(); }
};

/// Queues with empty hands.
class CustomerQueueStateOffice1 final : public CustomerQueueState {
public:
    explicit CustomerQueueStateOffice1(CustomerBase& customer)
        : CustomerQueueState(customer, CustomerAnimationType::Walk, CustomerAnimationType::Idle) {}

private:
    CustomerQueue& Line() const override { return *_customer->GetCashier().customerQueue; }
};

/// Holds out its arms until it has all its sheets, and pays for them on leaving.
class CustomerWaitToPayStateOfiice1 final : public AbstractState {
public:
    explicit CustomerWaitToPayStateOfiice1(CustomerOffice1& customer) : _customer(customer) {}

    void Enter() override {
        _customer->_paperHolder->cantPush = false;
        _customer->StopMoving();
        _customer->SetAnimation(CustomerAnimationType::Collect);
        _customer->FaceCashier();
        _customer->PaperUIState(true);
        Log::Info("CustomerWaitToPayState");
    }

    // Looks at the holder about every half second, so the customer may stand that much longer
    // after its last sheet arrives. A holder that is already full ends the wait at once.
    Routine Execute() override {
        while (!_customer->_paperHolder->ReachMaxPaper()) {
            co_await Seconds(kCountSheetsSeconds);
            co_await NextFrame();
        }
    }

    // Closes the holder before settling, so the count is final by then. Capacity was set from
    // paperCount, so a customer who wanted 5 sheets pays for 5.
    void Exit() override {
        _customer->_paperHolder->cantPush = true;
        _customer->GetCashier().EndOfPayment(nullptr, _customer->_paperHolder->capacity);
        _customer->PaperUIState(false);
    }

private:
    Ref<CustomerOffice1> _customer;
};

} // namespace

void CustomerOffice1::Initialized(Cashier& cashier) {
    CustomerBase::Initialized(cashier);
    // The upper end is left out of the draw, hence the + 1: Range(1, 9) gives 1 to 8.
    paperCount = Random::Range(1, kMostSheets + 1);
    _paperHolder->capacity = paperCount;
    paperCountTXt->SetText(std::to_string(paperCount));
    // The bubble stays hidden until the wait at the desk shows it.
    PaperUIState(false);
}

AbstractState& CustomerStateMachineOffice1::ConfigureStateMachine() {
    auto& customer = Self().Get<CustomerOffice1>();
    auto& walkIn = AddState<CustomerMoveToCashierZoneStateOffice1>(customer);
    auto& queue = AddState<CustomerQueueStateOffice1>(customer);
    auto& pay = AddState<CustomerWaitToPayStateOfiice1>(customer);
    walkIn.AddLink(queue);
    queue.AddLink(pay);
    pay.AddLink(AddState<CustomerExitFromShopState>(customer));
    return walkIn;
}

// A pass that spawns takes the pause and createTime together, 1 + 1 = 2 seconds by default; a pass
// without a cashier or room takes createTime alone.
Routine CustomerManagerOffice1::Create() {
    while (true) {
        if (HasCashier() && HasRoom()) {
            Instantiate();
            // CanMove reports false during the pause after each spawn, and also before the first
            // customer has come.
            move = false;
            co_await Seconds(kSpawnPauseSeconds);
            move = true;
        }
        co_await Seconds(float(createTime));
    }
}

int CustomerManagerOffice1::GetTotalCustomer() const {
    return kMostCustomers;
}

CustomerBase& CustomerManagerOffice1::Instantiate() {
    CustomerBase& customer = CustomerManagerBase::Instantiate();
    customer.meshRenderer->SetModel(CurrentOffice().customerSkinSo->GetAnimalMesh());
    return customer;
}

} // namespace Quillmont
