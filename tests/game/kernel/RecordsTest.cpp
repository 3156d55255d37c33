/*
 * Pins three small rules of the kernel's records: a pack looks up its reward by kind, an upgrade
 * level is read from the store under a key made from the map name, and a condition checker passes
 * only when its whole list does.
 */
#include "game/kernel/ConditionChecker.h"
#include "game/kernel/MapRecords.h"
#include "game/kernel/ShopRecords.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

TEST(ShopPack, FindsItsOneRewardOfAKind) {
    ShopSpecialPack pack;
    pack.itemData.rewardsdData = {{RewardType::Cash, 100}, {RewardType::Ticket, 2}};
    EXPECT_EQ(pack.GetShopItemData(RewardType::Ticket)->Amount, 2);
    EXPECT_FALSE(pack.GetShopItemData(RewardType::Gem));

    // A second Cash entry makes the lookup ambiguous, so it throws, whereas a kind that is absent
    // merely gives an empty result.
    pack.itemData.rewardsdData.push_back({RewardType::Cash, 5});
    EXPECT_THROW(pack.GetShopItemData(RewardType::Cash), Error);
}

TEST(IdleIncome, TheLevelIsStoredUnderTheMapName) {
    TestRuntime runtime;
    Store::SetInt("newyorkUpgradeNumber", 3);
    OfficeUpgradeController levels;
    levels.SetValue("newyork");
    EXPECT_EQ(levels.uIndex, 3);
    levels.SetValue("tokyo");
    EXPECT_EQ(levels.uIndex, 0);
}

TEST(ConditionChecker, PreparesItsConditionsAndNeedsAllOfThem) {
    struct Prepared final : Condition {
        void Initialize() override { ready = true; }
        bool ConditionSatisfied() const override { return ready; }
        bool ready = false;
    };
    TestRuntime runtime;
    auto& checker = runtime.Spawn([](Object&) {}).Add<ConditionChecker>();
    checker._conditions = {std::make_shared<Prepared>(), std::make_shared<Prepared>()};
    runtime.Frames();
    EXPECT_TRUE(checker.AllConditionSatisfided());
    // A plain Condition is not satisfied, and a single one is enough to fail the whole list.
    checker._conditions.push_back(std::make_shared<Condition>());
    EXPECT_FALSE(checker.AllConditionSatisfided());
}

} // namespace
} // namespace Quillmont
