#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/Data.h"
#include "packages/economy/EconomyItems.h"

namespace Corvex {

/// The data asset that lists the currencies and everything that can be owned, with its price.
class Configuration {
public:
    explicit Configuration(const Data& data);
    static Configuration& Load() { return DataAsset<Configuration>("EconomyConfiguraion"); }

    std::deque<CurrencyDefinition>& GetCurrencies() { return _currencies; }
    std::deque<InventoryItemDefinition>& GetInventoryItems() { return _definitions; }
    std::deque<PlayerInventoryItem>& GetPlayerInventoryItems() { return _items; }

    // Absent for an unknown id.
    Ref<CurrencyDefinition> GetCurrency(std::string_view id);
    Ref<InventoryItemDefinition> GetInventoryItem(std::string_view id);
    Ref<PlayerInventoryItem> GetPlayerInventoryItem(std::string_view id);

private:
    void ReadCurrency(const Data& data);
    void ReadItem(const Data& data);

    std::deque<CurrencyDefinition> _currencies;
    std::deque<InventoryItemDefinition> _definitions;
    std::deque<PlayerInventoryItem> _items;
};

/// The currency list of the game's balance facade.
struct BalanceSo {
    explicit BalanceSo(const Data& data);

    std::vector<Ref<CurrencyDefinition>> currencyDefinition;
};

} // namespace Corvex
