/*
 * Runs a pay desk: it picks a line for each newcomer, lays the payment on the pile token by token,
 * and changes pay time and income with the boosters. Initialized puts the desk on the office's
 * list and sets up its counters; after that, EndOfPayment starts the payout, raises OnPaid and
 * moves the line on.
 */
#include "game/customers/Cashier.h"

#include "engine/core/Random.h"
#include "game/boosters/ActiveBoosterReaction.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/OfficeModel.h"
#include "game/stacks/TokenHolder.h"

namespace Quillmont {
namespace {

constexpr float kFeverTimeFactor = 0.5f;
constexpr float kTokenSeconds = 0.1f;

} // namespace

void Cashier::Initialized(std::string id, Ref<PlayerInventoryItem> inventoryCashier,
                          Ref<PlayerInventoryItem> inventoryCashier2) {
    cashierInvemtory1 = inventoryCashier;
    cashierInvemtory2 = inventoryCashier2;
    // Gives `payTime` its ordinary value, as it is 0 until SetFever first runs.
    DeactiveFever();
    if (_activeBoosterReaction) {
        _activeBoosterReaction->SetFeverModeAction([this] { ActiveFever(); }, [this] { DeactiveFever(); });
    }
    inventoryId = std::move(id);
    _tokenHolder->SetParent(*this);
    AddToCashierList();
    booster->SetF2XIncomeAction([this] { Active2XIncome(); }, [this] { Deactive2XIncome(); });
    ControllCashierLine();
}

void Cashier::AddToCashierList() {
    auto& cashiers = CurrentOffice().cashierList;
    // Setting up the same desk again adds no second entry.
    if (std::ranges::find(cashiers, Ref<Cashier>(this)) == cashiers.end()) cashiers.emplace_back(this);
}

void Cashier::ControllCashierLine() {
    if (cashierCounter) cashierCounter->Initialized(cashierInvemtory1);
    if (!cashierCounter2) return;
    const bool staffed = cashierCounter->HasCashierHelper();
    // Only ever turns on. The player standing in also counts as staff, so the second line stays
    // open after he steps away.
    has2Line = has2Line || staffed;
    cashierCounter2->Initialized(staffed ? cashierInvemtory2 : nullptr);
}

CustomerQueue& Cashier::GetCashierQueue() const {
    if (!has2Line) return *customerQueue;
    const std::array lines{customerQueue, customerQueue2};
    const auto pick = size_t(Random::Range(0, 2));
    // Picks 0 or 1 at random; if that line is full the newcomer gets the other one, `1 - pick`,
    // even when it is full as well.
    return *lines[lines[pick]->IsMaxQueue() ? 1 - pick : pick];
}

bool Cashier::HasCashierHelper(Ref<CashierCounterHelper> counter) {
    return !counter || counter->HasCashierHelper();
}

Object& Cashier::GetCashierHelper(CashierCounterHelper& counter) {
    return counter.GetCashierHelper();
}

void Cashier::EndOfPayment(Ref<CustomerQueue> queue, int amount) {
    // The amount is remembered: a payment of 3 followed by one of 0 pays 3 tokens again.
    if (amount != 0) data->tokenPerPaper = amount;
    StartRoutine(CreateToken(data->tokenPerPaper));
    OnPaid();
    (queue ? queue : customerQueue)->UpdateQueue();
}

Routine Cashier::CreateToken(int amount) {
    for (int i = 0; i < amount; ++i) {
        // Read for each token, so a booster that switches during the payout changes the tokens
        // still to come. Five tokens take about half a second.
        const OfficeModel& office = CurrentOffice();
        _tokenHolder->AddTokenAmount((isActive2XInComeMode ? office.xIncomeCurrency : office.normalCurrency).Amount);
        makeToken->Creat(*_tokenHolder);
        co_await Seconds(kTokenSeconds);
    }
}

void Cashier::SetFever(bool on) {
    payTime = data->paymentTime * (on ? kFeverTimeFactor : 1);
    for (const auto& counter : {cashierCounter, cashierCounter2}) {
        if (counter && counter->feverObj) counter->feverObj->SetActive(on);
    }
}

void Cashier::SetDoubleIncome(bool on) {
    if (on) Log::Info("Worker2xIncomeActive");
    isActive2XInComeMode = on;
    if (!on) Log::Info("Worker2xIncomeDeActive");
    profitPs->SetActive(on);
}

} // namespace Quillmont
