/*
 * Walks a customer through a visit: wait for leave to move, join a line, move up in it, and walk
 * out. Each walking state sets its goal and animation in Enter, and its Execute then checks the
 * distance once a frame. The line is stored on the customer when it heads for the cashier, and the
 * queue state by default reads it from there, so the one must run before the other.
 */
#include "game/customers/CustomerStates.h"

#include "game/customers/Cashier.h"
#include "game/customers/CustomerManagerBase.h"
#include "game/customers/CustomerQueue.h"
#include "game/kernel/OfficeModel.h"
#include "game/stacks/BookHolder.h"

namespace Quillmont {
namespace {

constexpr float kLineRadius = 2.5f;
constexpr float kSlotRadius = 0.1f;
constexpr float kExitRadius = 1;

} // namespace

void CustomerState::Enter() {
    _customer->holderBase->cantPush = true;
}

// A customer already within the radius arrives without waiting a frame.
Routine CustomerState::ArriveWithin(float radius, Vec3 destination) {
    while (_customer->DistanceTo(destination) > radius) co_await NextFrame();
}

Routine CustomerIdleState::Execute() {
    co_await NextFrame();
    co_await Until([] { return CurrentOffice().customerManager->CanMove(); });
}

void CustomerMoveToCashierZoneState::Enter() {
    CustomerState::Enter();
    _customer->SetCashierQueue(_customer->GetCashier().GetCashierQueue());
    Join(*_customer->GetCashierQueue(), CustomerAnimationType::WalkWithPaper);
}

void CustomerMoveToCashierZoneState::Join(CustomerQueue& line, CustomerAnimationType gait) {
    line.Push(*_customer);
    destination = line.GetQueuePos();
    _customer->MoveToDestination(destination);
    _customer->SetAnimation(gait);
}

Routine CustomerMoveToCashierZoneState::Execute() {
    return ArriveWithin(kLineRadius, destination);
}

void CustomerQueueState::Enter() {
    CustomerState::Enter();
    Log::Info("CustomerQueueState");
    WalkToSlot();
}

void CustomerQueueState::WalkToSlot() {
    indexinQueue = Line().GetCustomerIndex(*_customer);
    _customer->MoveToDestination(Line().GetQueuePos(indexinQueue));
    _customer->SetAnimation(_walking);
}

Routine CustomerQueueState::Execute() {
    while (_customer->DistanceTo(Line().GetFirstPos()) > kSlotRadius) {
        // A changed index means that the line has moved: a customer going from slot 2 to slot 1
        // sets off again. Standing in a slot doesn't end the loop, only reaching the first
        // position does.
        if (Line().GetCustomerIndex(*_customer) != indexinQueue) {
            WalkToSlot();
        } else if (_customer->DistanceTo(Line().GetQueuePos(indexinQueue)) < kSlotRadius) {
            _customer->SetAnimation(_standing);
            _customer->FaceCashier();
        }
        co_await NextFrame();
    }
}

void CustomerExitFromShopState::Enter() {
    _customer->SetFreeShelf();
    CustomerState::Enter();
    std::erase(CurrentOffice().customersList, _customer);
    _customer->OnLeaving();
    destination = CurrentOffice().customerManager->customerExitPoint->Position();
    _customer->MoveToDestination(destination);
    const Ref<BookHolder> books = _customer->Self().FindInChildren<BookHolder>();
    // With no book holder among the children this is false, so the carrying walk is chosen.
    const bool emptyHanded = books && books->IsEmpty();
    _customer->SetAnimation(emptyHanded ? CustomerAnimationType::Walk : CustomerAnimationType::WalkWithPaper);
}

Routine CustomerExitFromShopState::Execute() {
    co_await ArriveWithin(kExitRadius, destination);
    CurrentOffice().customerManager->Destroy(*_customer);
}

} // namespace Quillmont
