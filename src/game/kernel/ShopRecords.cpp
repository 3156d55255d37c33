/*
 * Builds the shop's catalogue from data and answers lookups by title, booster, reward type or
 * product id. The constructors nest: the catalogue reads its packs, a pack reads its product, and
 * a product reads its price and rewards. Small overloads hide where each kind of pack keeps these,
 * so one template can search lists of different types. Returned pointers lead into the catalogue's
 * own vectors, so those must not change while a result is in use.
 */
#include "game/kernel/ShopRecords.h"

#include <algorithm>

namespace Quillmont {
namespace {

// The type is matched by name, so {"Type": "Gem", "Amount": 50} becomes `RewardType::Gem` with 50.
RewardData ReadReward(const Data& data) {
    return {EnumNamed<RewardType>(data.Get<std::string>("Type")), data.Get<int>("Amount")};
}

/// The one entry whose key is `key`; two of them are an error.
template <class T, class Key, class Projection>
const T* Single(const std::vector<T>& list, const Key& key, Projection projection, std::string_view what) {
    // Counting the whole list first makes a duplicate an error instead of letting the first match
    // win unnoticed. The check covers this one list, not the others.
    if (std::ranges::count(list, key, projection) > 1) Raise("two {} of the shop have the same key", what);
    const auto found = std::ranges::find(list, key, projection);
    return found == list.end() ? nullptr : &*found;
}

// A new kind of pack needs its own `ProductOf`, `PriceIn` and `RewardsIn` before `WithProduct` and
// its callers can handle it.
const std::string& ProductOf(const ShopSpecialPack& pack) {
    return pack.itemData.producID;
}
const std::string& ProductOf(const ShopPack& pack) {
    return pack.itemData.producID;
}
const std::string& ProductOf(const BoosterPack& pack) {
    return pack.itemsData.producID;
}
const std::string& ProductOf(const InAppOfferPack& pack) {
    return pack.itemData.producID;
}

// `PriceOf` keeps the address of the result, so these overloads must return a reference into the
// pack, not a copy.
const PurchaseData& PriceIn(const ShopPack& pack) {
    return pack.itemData.purchaseData;
}
const PurchaseData& PriceIn(const ShopSpecialPack& pack) {
    return pack.itemData.purchaseData;
}
const PurchaseData& PriceIn(const BoosterPack& pack) {
    return pack.itemsData.purchaseData;
}
const PurchaseData& PriceIn(const InAppOfferPack& pack) {
    return pack.itemData.purchaseData;
}

// Wraps the single reward in a list of one, so that `RewardsOf` treats products with one reward
// and with several alike.
std::vector<RewardData> RewardsIn(const ShopPack& pack) {
    return {pack.itemData.rewardData};
}
std::vector<RewardData> RewardsIn(const ShopSpecialPack& pack) {
    return pack.itemData.rewardsdData;
}
std::vector<RewardData> RewardsIn(const BoosterPack& pack) {
    return pack.itemsData.rewardsdData;
}
std::vector<RewardData> RewardsIn(const InAppOfferPack& pack) {
    return pack.itemData.rewardsdData;
}

/// Calls `use` with the pack of the first list that has the product, and says whether there was one.
template <class Use>
bool WithProduct(const ShopSO& shop, std::string_view productId, const Use& use) {
    // A generic lambda, because the lists hold different pack types and each needs its own
    // overloads.
    const auto in = [&](const auto& list) {
        // The stated return type matters: without it the lambda would return a copied string for
        // every entry compared.
        const auto* pack = Single(
            list, productId, [](const auto& entry) -> std::string_view { return ProductOf(entry); }, "products");
        if (pack) use(*pack);
        return pack != nullptr;
    };
    // The chain stops at the first list that has the product, so `use` runs once at most. With an
    // id in both `miniList` and `specialList`, the mini pack is used and the later lists are not
    // even checked for duplicates.
    return in(shop.miniList) || in(shop.specialList) || in(shop.gemList) || in(shop.ticketList) ||
           in(shop.boosterList) || in(shop.offerList);
}

} // namespace

PurchaseData ReadPurchaseData(const Data& data) {
    return {EnumNamed<PurchaseType>(data.Get<std::string>("Type")), data.Get<float>("price")};
}

ShopItemData::ShopItemData(const Data& data)
    : producID(data.Get<std::string>("producID")),
      purchaseData(ReadPurchaseData(data["purchaseData"])),
      rewardData(ReadReward(data["rewardData"])) {}

ShopSpecialItemData::ShopSpecialItemData(const Data& data)
    : producID(data.Get<std::string>("producID")), purchaseData(ReadPurchaseData(data["purchaseData"])) {
    // The order of the data is kept, and `GetShopSpecialItemData` relies on it when it picks a
    // reward by position.
    for (const Data& reward : data["rewardsdData"].Items()) rewardsdData.push_back(ReadReward(reward));
}

ShopPack::ShopPack(const Data& data)
    : title(data.Get<std::string>("title")),
      Icon(data.Get<std::string>("Icon")),
      itemData(data.Get<ShopItemData>("itemData")) {}

ShopSpecialPack::ShopSpecialPack(const Data& data)
    : title(data.Get<std::string>("title")),
      Icon(data.Get<std::string>("Icon")),
      itemData(data.Get<ShopSpecialItemData>("itemData")) {
    // A pack without a badge keeps the defaults: no offer, an empty product id and zero numbers.
    if (!data.Has("offerData")) return;
    const Data offer = data["offerData"];
    offerData = {offer.Get<bool>("hasOffer"), offer.Get<std::string>("producID", ""), offer.Get<float>("price", 0),
                 offer.Get<float>("discountPercent", 0)};
}

// With rewards of 500 cash and 20 gems, asking for gems gives the row of 20 and asking for tickets
// gives null.
const RewardData* ShopSpecialItemData::GetShopItemData(RewardType type) const {
    if (std::ranges::count(rewardsdData, type, &RewardData::Type) > 1) {
        Raise("the product {} lists {} more than once", producID, NameOf(type));
    }
    const auto found = std::ranges::find(rewardsdData, type, &RewardData::Type);
    return found == rewardsdData.end() ? nullptr : &*found;
}

int ShopSpecialPack::AmountOf(RewardType reward) const {
    const RewardData* row = GetShopItemData(reward);
    // Raising here keeps a missing row apart from a row whose amount is 0.
    if (!row) Raise("the pack {} has no {}", title, NameOf(reward));
    return row->Amount;
}

// Callers must test the result before use: a scooter or a skin gives an empty optional, not some
// default currency.
std::optional<RevenueType> CurrencyOf(RewardType type) {
    switch (type) {
        case RewardType::Cash: return RevenueType::moneycurrency;
        case RewardType::Gem: return RevenueType::gemcurrency;
        case RewardType::Ticket: return RevenueType::skipitcurrency;
        default: return {};
    }
}

std::optional<RevenueType> CurrencyOf(PurchaseType type) {
    switch (type) {
        case PurchaseType::Cash: return RevenueType::moneycurrency;
        case PurchaseType::Gem: return RevenueType::gemcurrency;
        case PurchaseType::Ticket: return RevenueType::skipitcurrency;
        default: return {};
    }
}

ShopSO::ShopSO(const Data& data)
    : miniList(data.Get<std::vector<ShopSpecialPack>>("miniList")),
      specialList(data.Get<std::vector<ShopSpecialPack>>("specialList")),
      gemList(data.Get<std::vector<ShopPack>>("gemList")),
      ticketList(data.Get<std::vector<ShopPack>>("ticketList")),
      noAdSp(data.Get<std::vector<std::string>>("noAdSp")),
      cashSp(data.Get<std::vector<std::string>>("cashSp")),
      gemSp(data.Get<std::vector<std::string>>("gemSp")),
      ticketSp(data.Get<std::vector<std::string>>("ticketSp")) {}

const ShopSpecialPack* ShopSO::GetMiniPack(std::string_view name) const {
    return Single(miniList, name, &ShopSpecialPack::title, "mini packs");
}

const ShopSpecialPack* ShopSO::GetSpecialPack(std::string_view name) const {
    return Single(specialList, name, &ShopSpecialPack::title, "special packs");
}

// The two misses differ: an unknown pack raises an error, while a known pack without that reward
// gives null.
const RewardData* ShopSO::GetShopItem(std::string_view name, RewardType type) const {
    const ShopSpecialPack* pack = GetSpecialPack(name);
    if (!pack) Raise("the shop has no special pack {}", name);
    return pack->GetShopItemData(type);
}

const BoosterPack* ShopSO::GetBooster(BoosterName name) const {
    return Single(boosterList, name, &BoosterPack::name, "booster packs");
}

const InAppOfferPack* ShopSO::GetOfferPack(std::string_view name) const {
    return Single(offerList, name, &InAppOfferPack::title, "offer packs");
}

const RewardData* ShopSO::GetOfferItem(std::string_view name, RewardType type) const {
    const InAppOfferPack* pack = GetOfferPack(name);
    if (!pack) Raise("the shop has no offer pack {}", name);
    return pack->GetShopItemData(type);
}

const RewardData* ShopSO::GetShopSpecialItemData(std::string_view productId) const {
    const ShopSpecialPack* pack = Single(
        specialList, productId,
        [](const ShopSpecialPack& entry) -> std::string_view { return entry.itemData.producID; }, "special packs");
    if (!pack) return nullptr;
    // This check must come before the indexing below, which would read past the end of a shorter
    // list.
    if (pack->itemData.rewardsdData.size() < 2) Raise("the pack {} has no second reward", pack->title);
    // Chosen by position, not by type: rewards of 100 gems and then 500 cash give the cash.
    return &pack->itemData.rewardsdData[1];
}

const RewardData* ShopSO::GetShopMiniItemData(std::string_view productId, RewardType type) const {
    const ShopSpecialPack* pack = Single(
        miniList, productId, [](const ShopSpecialPack& entry) -> std::string_view { return entry.itemData.producID; },
        "mini packs");
    // Unlike the special pack lookup above, an unknown product is an error here, so null can only
    // mean that the pack lacks the reward type.
    if (!pack) Raise("the shop has no mini pack of the product {}", productId);
    return pack->GetShopItemData(type);
}

const PurchaseData* ShopSO::PriceOf(std::string_view productId) const {
    // Stays null if no list calls the lambda, which is why the result of `WithProduct` can be
    // ignored.
    const PurchaseData* price = nullptr;
    WithProduct(*this, productId, [&](const auto& pack) { price = &PriceIn(pack); });
    return price;
}

// The rewards are copied out, so the caller may keep them. An empty result can also come from a
// pack without rewards; `Has` tells the two apart.
std::vector<RewardData> ShopSO::RewardsOf(std::string_view productId) const {
    std::vector<RewardData> rewards;
    WithProduct(*this, productId, [&](const auto& pack) { rewards = RewardsIn(pack); });
    return rewards;
}

} // namespace Quillmont
