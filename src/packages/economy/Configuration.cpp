/*
 * Builds the economy's lists from data and resolves ids into references between them. Each item
 * ends up pointing at its currency and definition, so later code need not look them up again.
 * Those references point into the deques of the configuration, which therefore has to outlive
 * every holder.
 */
#include "packages/economy/Configuration.h"

#include <algorithm>

namespace Corvex {
namespace {

// A linear search that returns a reference to the entry itself, or null when no id matches.
template <class T>
Ref<T> WithId(std::deque<T>& entries, std::string_view id) {
    const auto found = std::ranges::find(entries, id, &T::Id);
    return found == entries.end() ? nullptr : &*found;
}

// Relies on a deque: appending at its end leaves existing entries where they are. In a vector,
// growth would break references already handed out.
template <class T>
T& AddEntry(std::deque<T>& entries, const Data& data) {
    const auto id = data.Get<std::string>("Id");
    // Checked before appending, because afterwards the new entry would find itself. Ids have to be
    // unique within one list only.
    if (id.empty() || WithId(entries, id)) data["Id"].Fail("the id is empty or taken");
    T& entry = entries.emplace_back();
    entry.Id = id;
    // Without a name the id is shown instead.
    entry.Name = data.Get("Name", id);
    return entry;
}

template <class T>
Ref<T> NamedBy(const Data& id, std::deque<T>& entries) {
    // Unlike the public getters, which return null, an unknown id here is reported at the place in
    // the data that names it.
    const Ref<T> entry = WithId(entries, id.As<std::string>());
    if (!entry) id.Fail("the economy configuration has no such entry");
    return entry;
}

} // namespace

Configuration::Configuration(const Data& data) {
    // Items come last because `ReadItem` looks up their currency and definition in the lists read
    // before.
    for (const Data& currency : data["currencies"].Items()) ReadCurrency(currency);
    for (const Data& definition : data["definitions"].Items()) AddEntry(_definitions, definition);
    for (const Data& item : data["items"].Items()) ReadItem(item);
}

void Configuration::ReadCurrency(const Data& data) {
    CurrencyDefinition& currency = AddEntry(_currencies, data);
    currency.Initial = data.Get<int>("Initial");
    currency.Max = data.Get<int>("Max");
    currency.Infinite = data.Get("Infinite", false);
}

void Configuration::ReadItem(const Data& data) {
    PlayerInventoryItem& item = AddEntry(_items, data);
    // The price gets an id of its own, since the economy refuses an exchange without one: item
    // "desk" gets "desk_price".
    item.Price =
        CurrencyExchangeItem{item.Id + "_price", NamedBy(data["currency"], _currencies), data.Get<int>("price")};
    item.ItemDeifnition = NamedBy(data["definition"], _definitions);
    item.icon = data.Get<std::string>("icon", "");
}

Ref<CurrencyDefinition> Configuration::GetCurrency(std::string_view id) {
    return WithId(_currencies, id);
}

Ref<InventoryItemDefinition> Configuration::GetInventoryItem(std::string_view id) {
    return WithId(_definitions, id);
}

Ref<PlayerInventoryItem> Configuration::GetPlayerInventoryItem(std::string_view id) {
    return WithId(_items, id);
}

BalanceSo::BalanceSo(const Data& data) {
    // Keeps the order of the data and refers to the configuration's own currencies rather than to
    // copies.
    for (const Data& id : data["currencyDefinition"].Items()) {
        currencyDefinition.push_back(NamedBy(id, Configuration::Load().GetCurrencies()));
    }
}

} // namespace Corvex
