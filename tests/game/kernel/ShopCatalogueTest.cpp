/*
 * Tests the shop twice: first with packs made by hand, to pin how the lookups treat repeated and
 * absent products, then with the authored Shop asset, to hold its content to the rules that those
 * lookups depend on. A product id must be unique there, because a repeated one is either hidden
 * behind an earlier list or makes the lookup throw. The second test also compares the shop with
 * the texts, icons and economy items that it refers to.
 */
#include <set>

#include "engine/core/Assets.h"
#include "game/kernel/ShopRecords.h"
#include "game/localization/LocalizationManager.h"
#include "packages/economy/Configuration.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

ShopSpecialPack Pack(std::string title, std::string product, std::vector<RewardData> rewards) {
    ShopSpecialPack pack;
    pack.title = std::move(title);
    pack.itemData = {};
    pack.itemData.producID = std::move(product);
    pack.itemData.purchaseData = {PurchaseType::Gem, 10};
    pack.itemData.rewardsdData = std::move(rewards);
    return pack;
}

TEST(ShopCatalogue, TheFirstListThatHasAProductGivesItAndTwoOfAListAreAnError) {
    ShopSO shop;
    // One product id stands in the mini list for 10 gems and in the gem list for 99.99 in cash.
    // The mini list is asked first, so the reward is one ticket and the price is in gems.
    shop.miniList = {Pack("Mini", "twice", {{RewardType::Ticket, 1}})};
    ShopPack gems;
    gems.itemData.producID = "twice";
    gems.itemData.purchaseData = {PurchaseType::Cash, 99.99f};
    gems.itemData.rewardData = {RewardType::Gem, 5};
    shop.gemList = {gems};

    const std::vector<RewardData> rewards = shop.RewardsOf("twice");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Type, RewardType::Ticket);
    EXPECT_EQ(shop.PriceOf("twice")->Type, PurchaseType::Gem);
    EXPECT_FALSE(shop.Has("none"));
    EXPECT_TRUE(shop.RewardsOf("none").empty());
    EXPECT_FALSE(shop.GetMiniPack("Other"));

    // This lookup takes a product and a kind. A kind that the product lacks gives nothing, but an
    // unknown product throws.
    EXPECT_EQ(shop.GetShopMiniItemData("twice", RewardType::Ticket)->Amount, 1);
    EXPECT_FALSE(shop.GetShopMiniItemData("twice", RewardType::Gem));
    EXPECT_THROW(shop.GetShopMiniItemData("none", RewardType::Gem), Error);
    // Here no kind is passed. Product two yields its reward of 4 and not the first one of 3,
    // product one with its single reward throws, and an unknown product gives nothing, where the
    // mini lookup throws.
    shop.specialList = {Pack("Two", "two", {{RewardType::Gem, 3}, {RewardType::Ticket, 4}}),
                        Pack("One", "one", {{RewardType::Gem, 3}})};
    EXPECT_EQ(shop.GetShopSpecialItemData("two")->Amount, 4);
    EXPECT_FALSE(shop.GetShopSpecialItemData("none"));
    EXPECT_THROW(shop.GetShopSpecialItemData("one"), Error);

    shop.miniList.push_back(Pack("Mini", "again", {}));
    EXPECT_THROW(shop.GetMiniPack("Mini"), Error);
    // The titles are unique again, but now two packs of the mini list share one product id. That
    // is an error even though this list is the first to match.
    shop.miniList.back() = Pack("Other", "twice", {});
    EXPECT_THROW(shop.RewardsOf("twice"), Error);
}

TEST(ShopCatalogue, TheAuthoredOneSellsEachProductOnceAndNamesAndDrawsEveryPack) {
    TestRuntime runtime;
    const ShopSO& shop = DataAsset<ShopSO>("Shop");
    std::set<std::string> products;
    const auto check = [&](const std::string& title, const std::string& icon, const std::string& product,
                           const std::vector<RewardData>& rewards) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(products.insert(product).second) << "the product id is taken";
        EXPECT_TRUE(LocalizationManager::HasText(title));
        EXPECT_TRUE(Assets::Exists("icons/" + icon + ".svg"));
        std::set<RewardType> kinds;
        // No kind may occur twice in a pack, since GetShopItemData throws on a repeated kind.
        for (const RewardData& reward : rewards) EXPECT_TRUE(kinds.insert(reward.Type).second);
        // Two truth values are compared: SkipIt01 must have the Ad price type, and any other
        // product must not.
        EXPECT_EQ(shop.PriceOf(product)->Type == PurchaseType::Ad, product == "SkipIt01");
    };
    for (const auto* list : {&shop.miniList, &shop.specialList}) {
        for (const ShopSpecialPack& pack : *list) {
            check(pack.title, pack.Icon, pack.itemData.producID, pack.itemData.rewardsdData);
        }
    }
    for (const auto* list : {&shop.gemList, &shop.ticketList}) {
        for (const ShopPack& pack : *list)
            check(pack.title, pack.Icon, pack.itemData.producID, {pack.itemData.rewardData});
    }
    EXPECT_GE(shop.gemList.size(), 4u);
    EXPECT_GE(shop.ticketList.size(), 2u);

    const ShopSpecialPack& tickets = *shop.GetMiniPack("Skip it Ticket");
    EXPECT_EQ(tickets.itemData.producID, "SkipIt01");
    EXPECT_EQ(tickets.itemData.rewardsdData.size(), 2u);
    EXPECT_GT(tickets.GetShopItemData(RewardType::Cash)->Amount, 0);
    EXPECT_GT(tickets.GetShopItemData(RewardType::Ticket)->Amount, 0);
    const ShopSpecialPack& noAds = *shop.GetMiniPack("Remove ads");
    EXPECT_NE(noAds.GetShopItemData(RewardType::NoAds)->Amount, 0);
    EXPECT_EQ(noAds.itemData.purchaseData.Type, PurchaseType::Gem);
    const PlayerInventoryItem& owned = *Configuration::Load().GetPlayerInventoryItem("noads");
    EXPECT_EQ(owned.Price->CurrenncyItem->Id, NameOf(RevenueType::gemcurrency));
    EXPECT_EQ(owned.Price->Amount, int(noAds.itemData.purchaseData.price)) << "the item costs what its pack costs";
    for (const char* title : {"Super Pack", "Mega Pack", "Legendary Pack", "Hacker Pack"}) {
        const ShopSpecialPack* pack = shop.GetSpecialPack(title);
        ASSERT_TRUE(pack) << title;
        EXPECT_TRUE(pack->GetShopItemData(RewardType::Gem) && pack->GetShopItemData(RewardType::Ticket)) << title;
    }
}

} // namespace
} // namespace Quillmont
