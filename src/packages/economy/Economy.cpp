/*
 * Keeps the player's balances and owned items, in step with the store. Balances are loaded once
 * into a `Ledger` and written back on each change, whereas ownership is read from the store every
 * time. Public operations run a helper that returns a refusal or nothing, and `Report` turns that
 * into a result and a callback. Checks come before changes, so a refused operation leaves balances
 * and items as they were.
 */
#include "packages/economy/Economy.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/platform/Store.h"
#include "packages/economy/Configuration.h"

namespace Corvex {
namespace {

// Outside the range of sound balances, so it cannot be mistaken for a real one.
constexpr int kNoBalance = -1; ///< Stored, it stands for the initial balance.
constexpr int kOwned = 1;

/// Why an operation was refused; nothing if it was done.
using Refusal = std::optional<std::string>;

/// The stored balance, or the nearest sound one: a balance is never below 0, nor above the currency's most.
int Opening(const CurrencyDefinition& currency) {
    const Store::Value* stored = Store::Find(currency.Id);
    // A missing entry and a stored -1 both give the initial balance, and nothing is written yet.
    if (!stored || *stored == Store::Value(kNoBalance)) return currency.Initial;
    const int most = currency.Infinite ? std::numeric_limits<int>::max() : currency.Max;
    const int balance = std::holds_alternative<int>(*stored) ? std::get<int>(*stored) : currency.Initial;
    // The inner `max` keeps the upper bound from falling below 0, which `clamp` does not allow.
    // With a most of 100, a stored 150 opens as 100 and a stored -5 as 0.
    const int sound = std::clamp(balance, 0, std::max(most, 0));
    if (!std::holds_alternative<int>(*stored)) {
        // A value of the wrong type is replaced by the initial balance, held to the same limits.
        Store::SetAside(currency.Id, "is not a whole number");
    } else if (sound != balance) {
        Store::SetAside(currency.Id, fmt::format("is {}, outside 0 to {}", balance, most));
    }
    // Writes only when the value was corrected. A sound balance is left untouched.
    if (*stored != Store::Value(sound)) Store::SetInt(currency.Id, sound);
    return sound;
}

// Filled on construction from the configured currencies. The list does not grow or shrink
// afterwards, so pointers from `FindBalance` stay valid as long as the ledger does.
struct Ledger {
    Ledger() {
        for (CurrencyDefinition& currency : Configuration::Load().GetCurrencies()) {
            balances.push_back({currency, Opening(currency)});
        }
    }

    std::vector<CurrencyBalance> balances;
    Notification<const CurrencyBalance&> balanceUpdated;
    Notification<const PlayerInventoryItem&> inventoryItemUpdated;
};

CurrencyBalance* FindBalance(std::string_view currencyId) {
    for (CurrencyBalance& balance : Runtime::Get<Ledger>().balances) {
        if (balance.CurrencyDefinition->Id == currencyId) return &balance;
    }
    return nullptr;
}

// An item is owned when the store holds 1 under its id.
bool IsOwned(std::string_view id) {
    return Store::GetInt(id) == kOwned;
}

// Has to pass before `Give` or `Take` dereferences `FindBalance`, which returns null for an
// unknown currency.
Refusal Check(const CurrencyExchangeItem& amount) {
    if (amount.Id.empty()) return "Currency Exchnage Item has no Id";
    if (!amount.CurrenncyItem) return "Currency Exchnage Item has no Currency Definition";
    if (!FindBalance(amount.CurrenncyItem->Id)) return "There is no currency " + amount.CurrenncyItem->Id;
    return {};
}

void Change(CurrencyBalance& balance, int64_t difference) {
    using Stored = std::numeric_limits<int>;
    const CurrencyDefinition& currency = *balance.CurrencyDefinition;
    balance.Balance += difference;
    // A limited currency stops at its bounds: 90 plus 20 with a most of 100 gives 100, and the
    // excess is lost. An infinite one skips both bounds.
    if (!currency.Infinite) balance.Balance = std::max<int64_t>(0, std::min<int64_t>(balance.Balance, currency.Max));
    // The store takes an `int`, so a value beyond its range is held at the limit instead of
    // wrapping in the cast.
    Store::SetInt(currency.Id, int(std::clamp<int64_t>(balance.Balance, Stored::min(), Stored::max())));
    // Comes after the store is updated, so listeners find the new balance in both places.
    Economy::onBalanceUpdated()(balance);
}

Refusal Give(const CurrencyExchangeItem& amount) {
    if (Refusal refusal = Check(amount)) return refusal;
    Change(*FindBalance(amount.CurrenncyItem->Id), amount.Amount);
    return {};
}

Refusal Take(const CurrencyExchangeItem& amount, const char* shortfall) {
    if (Refusal refusal = Check(amount)) return refusal;
    CurrencyBalance& balance = *FindBalance(amount.CurrenncyItem->Id);
    // An exact amount is enough: 50 pays a price of 50 and leaves 0.
    if (balance.Balance < amount.Amount) return shortfall;
    // Widened before the sign changes, since negating the smallest `int` would overflow.
    Change(balance, -int64_t{amount.Amount});
    return {};
}

// Payment is the last step that can refuse. Every other condition is tested first, so the player
// is not charged for an item that is then withheld.
Refusal Buy(Ref<PlayerInventoryItem> item, bool pay) {
    if (!item) return "Player Inventory Item is null";
    if (item->Id.empty()) return "Player Inventory Item has no Id";
    if (IsOwned(item->Id)) return "Player Already Has the " + item->Id;
    if (!item->Price) return "Player Inventory Item has no Price";
    if (!item->ItemDeifnition) return "Player Inventory Item has no Inventory Item Definition";
    // Without `pay` nothing is taken, but the item still needs a price and a definition.
    if (pay) {
        if (Refusal refusal = Take(*item->Price, "Player Currency is not enough")) return refusal;
    }
    Log::Info("Result.Successful:" + item->Id);
    // Stored before the notification, so a listener that asks already sees the item as owned.
    Store::SetInt(item->Id, kOwned);
    Economy::onPlayersInventoryItemUpdated()(*item);
    return {};
}

// The callback is optional and runs before the operation returns, with the refusal as its message
// or "Ok" on success.
Economy::Result Report(const Refusal& refusal, const Economy::Callback& callback) {
    const auto result = refusal ? Economy::Result::Fail : Economy::Result::Successful;
    if (callback) callback(result, refusal.value_or("Ok"));
    return result;
}

} // namespace

Notification<const CurrencyBalance&>& Economy::onBalanceUpdated() {
    return Runtime::Get<Ledger>().balanceUpdated;
}

Notification<const PlayerInventoryItem&>& Economy::onPlayersInventoryItemUpdated() {
    return Runtime::Get<Ledger>().inventoryItemUpdated;
}

const std::vector<CurrencyBalance>& Economy::PlayerBalances() {
    return Runtime::Get<Ledger>().balances;
}

// Null for an unknown currency. The pointer leads to the live balance, so it shows later changes
// too.
const CurrencyBalance* Economy::GetPlayerBalance(std::string_view currencyId) {
    return FindBalance(currencyId);
}

Economy::Result Economy::IncrementBalance(const CurrencyExchangeItem& amount, const Callback& callback) {
    return Report(Give(amount), callback);
}

Economy::Result Economy::DecrementBalance(const CurrencyExchangeItem& amount, const Callback& callback) {
    return Report(Take(amount, "Currency Exchnage Item Balance is Not Enough"), callback);
}

std::vector<Ref<PlayerInventoryItem>> Economy::PlayerInventories() {
    Configuration& configuration = Configuration::Load();
    std::vector<Ref<PlayerInventoryItem>> owned;
    // The result is grouped by definition in configuration order, not by time of purchase.
    for (const InventoryItemDefinition& definition : configuration.GetInventoryItems()) {
        for (PlayerInventoryItem& item : configuration.GetPlayerInventoryItems()) {
            // Compares addresses, which works because each item refers to the configuration's own
            // definition and not to a copy.
            if (item.ItemDeifnition.Get() == &definition && IsOwned(item.Id)) owned.push_back(item);
        }
    }
    return owned;
}

bool Economy::HasItemInInventory(std::string_view id) {
    // The stored value alone is not enough, since a currency with a balance of 1 looks the same in
    // the store. The id also has to name a configured item.
    return IsOwned(id) && Configuration::Load().GetPlayerInventoryItem(id);
}

// With `checkBaklance` false the item is granted free of charge; the flag drops the payment as
// well as the check.
Economy::Result Economy::BuyInventoryItem(Ref<PlayerInventoryItem> item, const Callback& callback, bool checkBaklance) {
    return Report(Buy(item, checkBaklance), callback);
}

} // namespace Corvex
