/*
 * Runs purchases through CosmeticPurchase and compares the balances before and after, then checks
 * the affordability questions and the saved choices. BuyCustom grants the item, calls the
 * afterGrant hook and then charges. It grants even when the balance falls short, in which case
 * nothing is charged, so affordability is a separate question for CanAfford.
 */
#include "game/custom/CosmeticPurchase.h"

#include <gtest/gtest.h>

#include "engine/platform/Store.h"
#include "game/kernel/Balance.h"
#include "packages/economy/Configuration.h"
#include "packages/economy/Economy.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

// One purchase as a row: price, rules, prior ownership and balances in, balances out. The rows
// fill these fields by position, so both orders must match.
struct BuyCase {
    std::string name;
    PurchaseData price;
    CosmeticPurchase::Rules rules;
    bool ownedBefore = false;
    int cash = 0, gems = 0, tickets = 0;                ///< Held before.
    int cashAfter = 0, gemsAfter = 0, ticketsAfter = 0; ///< Held after.
};

TEST(CosmeticPurchaseTest, GrantsFirstThenChargesTheWholePartByType) {
    const CosmeticPurchase::Rules decor{};
    const CosmeticPurchase::Rules skin{.adTakesTickets = true};
    const std::vector<BuyCase> cases = {
        {"cash, truncated", {PurchaseType::Cash, 150.7f}, decor, false, 200, 0, 0, 50, 0, 0},
        {"gems", {PurchaseType::Gem, 5}, decor, false, 0, 8, 0, 0, 3, 0},
        {"tickets", {PurchaseType::Ticket, 2}, decor, false, 0, 0, 3, 0, 0, 1},
        {"an advert for a skin takes tickets that cover it", {PurchaseType::Ad, 2}, skin, false, 0, 0, 3, 0, 0, 1},
        {"an advert for a skin takes none that do not", {PurchaseType::Ad, 2}, skin, false, 0, 0, 1, 0, 0, 1},
        {"an advert for decor takes nothing", {PurchaseType::Ad, 2}, decor, false, 0, 0, 3, 0, 0, 3},
        {"free", {PurchaseType::Free, 40}, decor, false, 100, 0, 0, 100, 0, 0},
        {"a balance short of the price stays whole", {PurchaseType::Cash, 500}, decor, false, 100, 0, 0, 100, 0, 0},
        {"an item already owned still charges", {PurchaseType::Cash, 30}, decor, true, 100, 0, 0, 70, 0, 0},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each row keeps balances and inventory from leaking into the next.
        TestRuntime runtime;
        const auto item = Configuration::Load().GetPlayerInventoryItem("desk1");
        if (c.ownedBefore) Economy::BuyInventoryItem(item);
        // Balances are set by adding a difference, which may be negative: with 50 held and 0
        // wanted, this adds -50.
        Balance::IncreamentCash(c.cash - int(Balance::GetCash()), "test");
        Balance::IncreamentGem(c.gems - int(Balance::GetGem()), "test");
        Balance::IncreamentSkipIt(c.tickets - int(Balance::GetTicket()), "test");
        bool grantedBeforeCharge = false;
        CosmeticPurchase::Rules rules = c.rules;
        // The hook must see the item already in the inventory and all three balances untouched,
        // which proves the order; the flag also stays false if the hook is not called.
        rules.afterGrant = [&] {
            grantedBeforeCharge = Economy::HasItemInInventory("desk1") && Balance::GetCash() == c.cash &&
                                  Balance::GetGem() == c.gems && Balance::GetTicket() == c.tickets;
        };
        CosmeticPurchase::BuyCustom(item, c.price, rules);
        EXPECT_TRUE(grantedBeforeCharge);
        EXPECT_TRUE(CosmeticPurchase::IsOwned(*item));
        EXPECT_EQ(Balance::GetCash(), c.cashAfter);
        EXPECT_EQ(Balance::GetGem(), c.gemsAfter);
        EXPECT_EQ(Balance::GetTicket(), c.ticketsAfter);
    }
}

TEST(CosmeticPurchaseTest, AffordabilityReadsTheCurrencyOfThePrice) {
    TestRuntime runtime;
    Balance::IncreamentCash(10 - int(Balance::GetCash()), "test");
    Balance::IncreamentSkipIt(2 - int(Balance::GetTicket()), "test");
    // The price is cut to a whole number first: 10.9 counts as 10 and fits a balance of 10, while
    // 11 does not.
    EXPECT_TRUE(CosmeticPurchase::CanAfford({PurchaseType::Cash, 10.9f}));
    EXPECT_FALSE(CosmeticPurchase::CanAfford({PurchaseType::Cash, 11}));
    EXPECT_FALSE(CosmeticPurchase::CanAfford({PurchaseType::Ticket, 3}));
    EXPECT_TRUE(CosmeticPurchase::CanAfford({PurchaseType::Free, 1000}));
    // An advert price counts as not affordable, even at zero with two tickets held.
    EXPECT_FALSE(CosmeticPurchase::CanAfford({PurchaseType::Ad, 0}));
    EXPECT_TRUE(CosmeticPurchase::CanPurchase({RewardType::Ticket, 2}));
    EXPECT_FALSE(CosmeticPurchase::CanPurchase({RewardType::Gem, 1 + int(Balance::GetGem())}));
    EXPECT_FALSE(CosmeticPurchase::CanPurchase({RewardType::Magnet, 0}));
}

TEST(CosmeticPurchaseTest, ChoicesAreSavedUnderTheirKeys) {
    TestRuntime runtime;
    EXPECT_EQ(CosmeticChoice::Get(CosmeticSlot::Environment), "");
    CosmeticChoice::Set(CosmeticSlot::Environment, "environment1");
    CosmeticChoice::Set(CosmeticSlot::MaidSkin, "maid2");
    runtime.Restart();
    // The key strings must stay as they are: MaidSkin is stored under CurrentMadeSkin, and a
    // respelled key would not find choices saved earlier.
    EXPECT_EQ(Store::GetString("CurrentEnvironmentID"), "environment1");
    EXPECT_EQ(Store::GetString("CurrentMadeSkin"), "maid2");
}

} // namespace
} // namespace Quillmont
