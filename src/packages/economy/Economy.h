#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "packages/economy/EconomyItems.h"

namespace Corvex {

/// How much of one currency the player has.
struct CurrencyBalance {
    Ref<Corvex::CurrencyDefinition> CurrencyDefinition;
    int64_t Balance = 0;
};

/// The player's balances and belongings, written through to the key-value store.
///
/// An operation that cannot be done changes nothing and gives `Fail`. Notifications come after the store write and
/// before the result callback, all within the call.
class Economy {
public:
    enum class Result { Successful, Fail };
    /// Gets "Ok", or why the operation failed.
    using Callback = std::function<void(Result, const std::string& message)>;

    static Notification<const CurrencyBalance&>& onBalanceUpdated();
    static Notification<const PlayerInventoryItem&>& onPlayersInventoryItemUpdated();

    /// One for each configured currency, in that order.
    static const std::vector<CurrencyBalance>& PlayerBalances();
    /// Null for an unknown currency.
    static const CurrencyBalance* GetPlayerBalance(std::string_view currencyId);
    static CurrencyExchangeItem CreateCurrencyInstance(Ref<CurrencyDefinition> currency, int amount) {
        return {"ce", currency, amount};
    }
    /// Stops at the currency's `Max`.
    static Result IncrementBalance(const CurrencyExchangeItem& amount, const Callback& callback = {});
    /// Takes all of the amount or nothing.
    static Result DecrementBalance(const CurrencyExchangeItem& amount, const Callback& callback = {});

    /// The configured items that the player owns, grouped by definition.
    static std::vector<Ref<PlayerInventoryItem>> PlayerInventories();
    static bool HasItemInInventory(std::string_view id);
    /// Records the item as owned. Its price is taken only with `checkBaklance`.
    static Result BuyInventoryItem(Ref<PlayerInventoryItem> item, const Callback& callback = {},
                                   bool checkBaklance = false);
};

} // namespace Corvex
