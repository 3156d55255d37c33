/*
 * Holds the behaviour that the customer classes share: walking, a speed that a fever doubles, a
 * place at a shelf and the timer of a payment. Initialized must run before FaceCashier, ShowTimer
 * or GetCashier, because it stores the cashier that they dereference. After that the states drive
 * the customer through the public methods, and IsCompletedPayment turns true when the timer has
 * filled.
 */
#include "game/customers/CustomerBase.h"

#include "engine/navigation/NavAgent.h"
#include "engine/ui/Ui.h"
#include "game/boosters/ActiveBoosterReaction.h"
#include "game/boosters/BoosterController.h"
#include "game/customers/Cashier.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/Extensions.h"
#include "game/kernel/OfficeModel.h"
#include "game/stations/CustomerShelf.h"

namespace Quillmont {
namespace {

constexpr float kFeverSpeedFactor = 2;

} // namespace

void CustomerBase::OnCreated() {
    _agent->SetEnabled(false);
    _activeBoosterReaction->SetFeverModeAction([this] { ActiveFever(); }, [this] { DeactiveFever(); });
}

void CustomerBase::Initialized(Cashier& cashier) {
    _agent->SetEnabled(true);
    selectedCashier = cashier;
    isCompletedPpayment = false;
    ResetTimer();
    // A fever may already be on when the customer arrives, so its state is read here and not just
    // taken from the callbacks.
    const Ref<BoosterController> boosters = CurrentOffice().boosterController;
    SetFever(boosters && boosters->_IsActiveFeverMode);
}

// Works from the data's speed and not from the current one, so repeated calls don't add up: 3
// becomes 6 in a fever and 3 again after it.
void CustomerBase::SetFever(bool on) {
    fevered = on;
    _agent->speed = data->speed * (on ? kFeverSpeedFactor : 1);
    if (feverObject) feverObject->SetActive(on);
}

// Overwrites the earlier shelf and place without giving them back; a customer that changes shelves
// calls SetFreeShelf first.
void CustomerBase::SetShelf(CustomerShelf& shelf) {
    selectedShelf = shelf;
    selectedShelfPoint = shelf.GetPoint();
}

void CustomerBase::SetFreeShelf() {
    if (!selectedShelf) return;
    Log::Info("--------------------->>>>>SetFreeShelf");
    selectedShelf->SetFreeCustomerPoint(*selectedShelfPoint);
    selectedShelf = nullptr;
    selectedShelfPoint = nullptr;
}

void CustomerBase::MoveToDestination(const Vec3& position) {
    _agent->isStopped = false;
    _agent->SetDestination(position);
}

void CustomerBase::StopMoving() {
    _agent->isStopped = true;
}

void CustomerBase::FaceCashier() {
    // The cashier's point is brought to the customer's own height, so that it turns without
    // tilting.
    Self().LookAt(ReplaceY(selectedCashier->Self().Position(), Self().Position().y));
}

void CustomerBase::ShowTimer() {
    progressObj->Show();
    UiTween::Fill(*progressBar, 1, selectedCashier->GetPaymentTime()).OnComplete(*this, [this] {
        isCompletedPpayment = true;
        ResetTimer();
    });
}

void CustomerBase::ResetTimer() {
    if (!progressObj) return;
    progressObj->Hide();
    progressBar->SetFill(0);
}

} // namespace Quillmont
