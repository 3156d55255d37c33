// The records that the shop's catalogue is made of. Titles are text names and pictures are sprite keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Data.h"
#include "game/kernel/Kinds.h"
#include "game/kernel/Rewards.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

/// A price written as {"Type": "Cash", "price": 500}.
PurchaseData ReadPurchaseData(const Data& data);

NAMED_ENUM(OfferType, NoAds, SuperPack, MegaPack, LegendryPack, HackerPack, BagOfTicket, BoostersPack, Environment,
           Skin, ChanceWheel, FistfullOfTicket, EconomyPack)

/// One line of a quest chest.
struct ChestRewardData : RewardData {
    std::string sp;
    Ref<PlayerInventoryItem> InventoryID; ///< The skin, if the reward is one.
};

/// A product with one reward.
struct ShopItemData {
    ShopItemData() = default;
    explicit ShopItemData(const Data& data);

    std::string producID;
    PurchaseData purchaseData;
    RewardData rewardData;
};

/// A product with several rewards, at most one of each type.
struct ShopSpecialItemData {
    ShopSpecialItemData() = default;
    explicit ShopSpecialItemData(const Data& data);

    std::string producID;
    PurchaseData purchaseData;
    std::vector<RewardData> rewardsdData;

    /// Null if the product has no reward of that type; two of them are an error.
    const RewardData* GetShopItemData(RewardType type) const;
};

/// The offer badge of a pack.
struct ShopOfferItemData {
    bool hasOffer = false;
    std::string producID;
    float price = 0;
    float discountPercent = 0;
};

struct ShopPack {
    ShopPack() = default;
    explicit ShopPack(const Data& data);

    std::string title;
    std::string Icon;
    ShopItemData itemData;
};

struct ShopSpecialPack {
    ShopSpecialPack() = default;
    explicit ShopSpecialPack(const Data& data);

    std::string title;
    std::string Icon;
    ShopSpecialItemData itemData;
    ShopOfferItemData offerData;

    const RewardData* GetShopItemData(RewardType reward) const { return itemData.GetShopItemData(reward); }
    /// An error if it has no row of that type.
    int AmountOf(RewardType reward) const;
};

/// Waits for a window that sells offer packs.
struct InAppOfferPack {
    std::string title;
    OfferType type{};
    ShopSpecialItemData itemData;
    ShopOfferItemData offerData;
    std::string smallIcon;
    std::string backIcon;
    std::string bigIcon;

    const RewardData* GetShopItemData(RewardType reward) const { return itemData.GetShopItemData(reward); }
};

/// Waits for the booster packs.
struct BoosterPack {
    BoosterName name{};
    std::string title;
    std::string Icon;
    std::string DeactiveIcon;
    ShopSpecialItemData itemsData;
};

/// A cosmetic item on offer. Waits for a user: the custom offers are made from `CustomOffer`.
struct Custom_Offer {
    std::string Title;
    std::string Icon;
    std::string Description;
    PurchaseData purchaseData;
    Ref<PlayerInventoryItem> InventoryItem;
};

/// One offer: a pack or a cosmetic item. Waits for a user.
struct offerItemData {
    ShopSpecialPack item;
    Custom_Offer esItem;
};

/// Waits for a user.
struct OfferSO {
    std::vector<ShopSpecialPack> inAppItem;
    std::vector<Custom_Offer> customItem;
};

/// The balance that a reward adds to or that a price is taken from; none for the other kinds.
std::optional<RevenueType> CurrencyOf(RewardType type);
std::optional<RevenueType> CurrencyOf(PurchaseType type);

/// The shop's catalogue. A product id is looked for in the lists in the order of their fields, and the first list
/// that has it is the one that counts. Lookups give null for a name that no pack has, and raise an error for one
/// that two packs of a list have.
struct ShopSO : Referable {
    ShopSO() = default;
    explicit ShopSO(const Data& data);

    std::vector<ShopSpecialPack> miniList;    ///< The no-ads pack and the ticket pack.
    std::vector<ShopSpecialPack> specialList; ///< Packs of several currencies.
    std::vector<ShopPack> gemList;            ///< In card order.
    std::vector<ShopPack> ticketList;
    std::vector<BoosterPack> boosterList;
    std::vector<InAppOfferPack> offerList;
    // Pairs of pictures: the look when off, and when on. The second of a currency's is its flying icon.
    std::vector<std::string> superhelperSp, magnetSp, skateSp, noAdSp, cashSp, gemSp, ticketSp;

    const ShopSpecialPack* GetMiniPack(std::string_view name) const;
    const ShopSpecialPack* GetSpecialPack(std::string_view name) const;
    const RewardData* GetShopItem(std::string_view name, RewardType type) const;
    // Waits for the booster and offer windows: the next three.
    const BoosterPack* GetBooster(BoosterName name) const;
    const InAppOfferPack* GetOfferPack(std::string_view name) const;
    const RewardData* GetOfferItem(std::string_view name, RewardType type) const;
    /// The second reward of the special pack with that product; null if there is none, an error if it has one reward.
    const RewardData* GetShopSpecialItemData(std::string_view productId) const;
    /// The reward of that type of the mini pack with that product; an error if there is no such pack.
    const RewardData* GetShopMiniItemData(std::string_view productId, RewardType type) const;

    /// How the product is paid for; null if no list has it.
    const PurchaseData* PriceOf(std::string_view productId) const;
    /// What the product gives, in order; empty if no list has it.
    std::vector<RewardData> RewardsOf(std::string_view productId) const;
    bool Has(std::string_view productId) const { return PriceOf(productId) != nullptr; }
};

} // namespace Quillmont
