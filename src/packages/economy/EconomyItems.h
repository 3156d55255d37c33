// What the economy deals in. An `Id` is also the key under which the balance or the ownership is stored.
#pragma once

#include <optional>
#include <string>

#include "packages/Corvex.h"

namespace Corvex {

struct ConfigurationItemDefinition : Referable {
    std::string Id;
    std::string Name;
};

struct CurrencyDefinition : ConfigurationItemDefinition {
    int Initial = 0; ///< The balance of a player with nothing stored.
    int Max = 0;
    bool Infinite = false; ///< `Max` does not apply.
};

/// Groups the ownable items of one kind.
struct InventoryItemDefinition : ConfigurationItemDefinition {};

/// An amount of one currency: a price, or the argument of a balance change.
struct CurrencyExchangeItem {
    std::string Id;
    Ref<CurrencyDefinition> CurrenncyItem;
    int Amount = 0;
};

/// One thing that can be owned: a station, a room, a helper.
struct PlayerInventoryItem : Referable {
    std::string Id;
    std::string Name;
    std::optional<CurrencyExchangeItem> Price;
    Ref<InventoryItemDefinition> ItemDeifnition;
    std::string icon; ///< A sprite's key.
};

} // namespace Corvex
