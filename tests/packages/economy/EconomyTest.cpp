/*
 * Checks how balances and the inventory change: the limits of a currency, what reaches the store,
 * the reasons given for a refusal, and buying an item once. Tests edit the loaded definition of
 * "moneycurrency" in place, change the balance through Economy and read it back with Held or from
 * the Store. Where a refusal is expected, keepMessage catches its text.
 */
#include "packages/economy/Economy.h"

#include "engine/platform/Store.h"
#include "packages/economy/Configuration.h"
#include "support/TestRuntime.h"

namespace Corvex {
namespace {

using enum Economy::Result;
constexpr int kLargest = 2147483647;

struct EconomyTest : testing::Test {
    // Hands out the loaded definition itself and not a copy, so that a test's changes to Initial,
    // Max or Infinite reach the Economy calls after it.
    static CurrencyDefinition& Currency() { return *Configuration::Load().GetCurrency("moneycurrency"); }
    static CurrencyExchangeItem Cash(int amount) { return Economy::CreateCurrencyInstance(Currency(), amount); }
    static int64_t Held() { return Economy::GetPlayerBalance("moneycurrency")->Balance; }

    TestRuntime runtime;
    std::string message;
    Economy::Callback keepMessage = [this](Economy::Result, const std::string& text) { message = text; };
};

TEST_F(EconomyTest, StartsFromInitialStopsAtMaxAndSurvivesARestart) {
    Currency().Initial = 7;
    Currency().Max = 100;
    // A stored -1 counts as no balance yet, so the currency starts from its Initial of 7.
    Store::SetInt("moneycurrency", -1);
    EXPECT_EQ(Held(), 7);
    // 7 + 2147483647 does not fit in an int. The sum must be cut to the Max of 100, not wrap to a
    // negative number.
    Economy::IncrementBalance(Cash(kLargest));
    runtime.Restart();
    EXPECT_EQ(Held(), 100);
}

TEST_F(EconomyTest, AnInfiniteCurrencyIsNeverCutToMaxNorStoredWrappedAround) {
    Currency().Infinite = true;
    Currency().Max = 1000;
    Economy::IncrementBalance(Cash(5000));
    Economy::DecrementBalance(Cash(1));
    EXPECT_EQ(Held(), 4999);
    Economy::IncrementBalance(Cash(kLargest));
    // The balance is 64 bits wide and holds 2147488646, but the store takes an int, so the stored
    // value stops at the largest one.
    EXPECT_EQ(Held(), int64_t{kLargest} + 4999);
    EXPECT_EQ(Store::GetInt("moneycurrency"), kLargest);
}

TEST_F(EconomyTest, ARefusedChangeSaysWhyAndChangesNothing) {
    Economy::IncrementBalance(Cash(10));
    CurrencyDefinition unknown;
    unknown.Id = "shells";
    // Added after the grant of 10, so any notification that arrives comes from a change that
    // should have been refused.
    Economy::onBalanceUpdated().Add(unknown, [] { ADD_FAILURE() << "notified"; });
    // Each row breaks one rule only: 11 is more than the 10 held, then comes an empty id, a
    // missing definition and a currency that the configuration does not know.
    const std::pair<CurrencyExchangeItem, std::string> cases[] = {
        {Cash(11), "Currency Exchnage Item Balance is Not Enough"},
        {{"", Currency(), 1}, "Currency Exchnage Item has no Id"},
        {{"ce", nullptr, 1}, "Currency Exchnage Item has no Currency Definition"},
        {{"ce", unknown, 1}, "There is no currency shells"},
    };
    for (const auto& [amount, reason] : cases) {
        EXPECT_EQ(Economy::DecrementBalance(amount, keepMessage), Fail);
        EXPECT_EQ(message, reason);
    }
    EXPECT_EQ(Economy::IncrementBalance({"ce", unknown, 1}), Fail);
    EXPECT_EQ(Held(), 10);
    EXPECT_FALSE(Store::Has("shells"));
}

TEST_F(EconomyTest, AnItemIsBoughtOnceAndChargedOnlyOnRequest) {
    const auto printer = Configuration::Load().GetPlayerInventoryItem("printer_100");
    const auto desk = Configuration::Load().GetPlayerInventoryItem("desk1");
    EXPECT_EQ(Economy::BuyInventoryItem(printer, keepMessage, true), Fail);
    EXPECT_EQ(message, "Player Currency is not enough");

    Economy::IncrementBalance(Cash(250));
    // Without the third argument nothing is charged. The printer costs 100, so 250 becomes 150,
    // and the refused second purchase takes nothing more.
    EXPECT_EQ(Economy::BuyInventoryItem(desk), Successful);
    EXPECT_EQ(Economy::BuyInventoryItem(printer, keepMessage, true), Successful);
    EXPECT_EQ(Economy::BuyInventoryItem(printer, keepMessage, true), Fail);
    EXPECT_EQ(message, "Player Already Has the printer_100");
    EXPECT_EQ(Held(), 150);

    // A stored 2 does not mark desk2 as owned, neither now nor after a restart. The list is not in
    // order of purchase: the desk was bought first but comes second.
    Store::SetInt("desk2", 2);
    EXPECT_THAT(Economy::PlayerInventories(), testing::ElementsAre(printer, desk));
    runtime.Restart();
    EXPECT_TRUE(Economy::HasItemInInventory("desk1"));
    EXPECT_FALSE(Economy::HasItemInInventory("desk2"));
}

} // namespace
} // namespace Corvex
