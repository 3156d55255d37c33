/*
 * Runs the library's door, shelves and cashiers. A cashier is set up once its unlock zone has
 * placed it: it joins the office's list and ties its income mode to the booster. Each payment then
 * lays out coins over time while the queue moves on at once. Ownership of helpers and of the
 * second cashier is read from the inventory when asked, not stored as a purchase.
 */
#include "game/library/LibraryStations.h"

#include "engine/motion/Animator.h"
#include "game/boosters/ActiveBoosterReaction.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/office/Office3Controller.h"
#include "game/stacks/TokenHolder.h"
#include "game/zones/Unlockzone.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

constexpr int kOpen = 1;
constexpr int kShut = 2;
constexpr float kCoinSeconds = 0.1f;

bool Owns(const Ref<PlayerInventoryItem>& item) {
    return item && Economy::HasItemInInventory(item->Id);
}

} // namespace

// Reacts to staying rather than entering, so a body still inside when the opener leaves takes over
// and opens the door again.
void Office3Door::OnTriggerStay(Collider& other) {
    if (!firstPerson.empty()) return;
    firstPerson = other.Self().name;
    anim->SetInteger(IsOpen, kOpen);
}

void Office3Door::OnTriggerExit(Collider& other) {
    // While somebody holds the door, the exit of anyone else is ignored.
    if (!firstPerson.empty() && other.Self().name != firstPerson) return;
    anim->SetInteger(IsOpen, kShut);
    firstPerson.clear();
}

void Office3BookShelf::Handing(BookInstance& book) {
    book.ControlRenderer(false);
}

void ShelfOffice3Controller::Initialized(BookTypeOffice1 type) {
    _bookType = type;
    for (const Ref<BookShelf>& shelf : bookShelf) shelf->Initialized(type);
}

void CashierDoubleSide::Initialized(std::string id, Ref<PlayerInventoryItem> helperItem) {
    inventoryId = std::move(id);
    _tokenHolder->SetParent(*this);
    AddToCashierList();
    booster->SetF2XIncomeAction([this] { Active2XIncome(); }, [this] { Deactive2XIncome(); });
    if (cashierCounter) cashierCounter->Initialized(helperItem);
}

void CashierDoubleSide::AddToCashierList() {
    const Ref<Office3Controller>& office = Office3Controller::Instance();
    if (!office) return;
    auto& cashiers = office->cashierList;
    // The search keeps a cashier that is initialized twice from being listed twice.
    if (std::ranges::find(cashiers, Ref<CashierDoubleSide>(this)) == cashiers.end()) cashiers.emplace_back(this);
}

void CashierDoubleSide::EndOfPayment(int amount) {
    // The new amount is written to the data, so it lasts: after a payment of 3, a call with 0 also
    // lays out 3 coins.
    if (amount != 0) data->tokenPerPaper = amount;
    StartRoutine(CreateToken(data->tokenPerPaper));
    OnPaid();
    customerQueue->UpdateQueue();
}

Routine CashierDoubleSide::CreateToken(int amount) {
    for (int coin = 0; coin < amount; ++coin) {
        const OfficeModel& office = CurrentOffice();
        // The mode is read afresh for each coin, so a booster that starts or ends midway changes
        // the value of the coins still to come.
        _tokenHolder->AddTokenAmount((isActive2XInComeMode ? office.xIncomeCurrency : office.normalCurrency).Amount);
        makeToken->Creat(*_tokenHolder);
        co_await Seconds(kCoinSeconds);
    }
}

bool CashierDoubleSide::HasCashierHelper() const {
    return !cashierCounter || cashierCounter->HasCashierHelper();
}

float CashierDoubleSide::GetPaymentTime() const {
    return data->paymentTime;
}

void CashierDoubleSide::Active2XIncome() {
    isActive2XInComeMode = true;
    if (profitPs) profitPs->Show();
}

void CashierDoubleSide::Deactive2XIncome() {
    isActive2XInComeMode = false;
    if (profitPs) profitPs->Hide();
}

// Without an item there is no helper to hire: the zone and the helper's parts are hidden, and both
// queries below answer true.
void CashierSecondSideHelper::Initialized(Ref<PlayerInventoryItem> item) {
    _id = item;
    if (item) {
        helperUnlockZone->inventoryItem = item;
        helperUnlockZone->Self().Show();
        cashierHelper->SetActive(HiredCashierHelper());
        return;
    }
    for (const Ref<Object>& part :
         {Ref<Object>(helperUnlockZone->Self()), cashierHelper, helperUnlockZoneObj, cashierHelperZoneView}) {
        if (part) part->Hide();
    }
}

bool CashierSecondSideHelper::HiredCashierHelper() const {
    return !_id || Owns(helperUnlockZone->inventoryItem);
}

bool CashierSecondSideHelper::HasCashierHelper() const {
    // The player standing in as cashier counts as service, though not as a hired helper.
    return !_id || cashierHelperZone->isPlayerCashier || HiredCashierHelper();
}

void CashierUnlockController::OnUpdate() {
    fistUnlocked = Owns(cashierFirstInventoryItem);
    secondUnlocked = Owns(cashierSecondInventoryItem);
    // The visibility check avoids showing the zone again on every frame while the second cashier
    // is unsold.
    if (fistUnlocked && !secondUnlocked && !secondUnlockZoneObject->IsActiveInHierarchy()) {
        secondUnlockZoneObject->Show();
    }
    if (fistUnlocked && secondUnlocked) {
        // Shown here too, because both may already be owned on the first update, when the branch
        // above never ran.
        secondUnlockZoneObject->Show();
        Remove();
    }
}

} // namespace Quillmont
