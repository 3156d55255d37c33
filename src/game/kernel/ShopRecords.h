// The records that the shop's catalogue is made of. Titles are text names and pictures are sprite keys.
// Waits for the shop.
#pragma once

#include <string>
#include <vector>

#include "game/kernel/Kinds.h"
#include "game/kernel/Rewards.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

NAMED_ENUM(OfferType, NoAds, SuperPack, MegaPack, LegendryPack, HackerPack, BagOfTicket, BoostersPack, Environment,
           Skin, ChanceWheel, FistfullOfTicket, EconomyPack)

/// One line of a quest chest.
struct ChestRewardData : RewardData {
    std::string sp;
    Ref<PlayerInventoryItem> InventoryID; ///< The skin, if the reward is one.
};

/// A product with one reward.
struct ShopItemData {
    std::string producID;
    PurchaseData purchaseData;
    RewardData rewardData;
};

/// A product with several rewards, at most one of each type.
struct ShopSpecialItemData {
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
    std::string title;
    std::string Icon;
    ShopItemData itemData;
};

struct ShopSpecialPack {
    std::string title;
    std::string Icon;
    ShopSpecialItemData itemData;
    ShopOfferItemData offerData;

    const RewardData* GetShopItemData(RewardType reward) const { return itemData.GetShopItemData(reward); }
};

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

struct BoosterPack {
    BoosterName name{};
    std::string title;
    std::string Icon;
    std::string DeactiveIcon;
    ShopSpecialItemData itemsData;
};

/// A cosmetic item on offer.
struct Custom_Offer {
    std::string Title;
    std::string Icon;
    std::string Description;
    PurchaseData purchaseData;
    Ref<PlayerInventoryItem> InventoryItem;
};

/// One offer: a pack or a cosmetic item.
struct offerItemData {
    ShopSpecialPack item;
    Custom_Offer esItem;
};

struct OfferSO {
    std::vector<ShopSpecialPack> inAppItem;
    std::vector<Custom_Offer> customItem;
};

} // namespace Quillmont
