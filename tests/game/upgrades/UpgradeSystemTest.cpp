/*
 * Exercises buying upgrades in an office: what a purchase costs, which data fields it changes,
 * what is stored, and what is reported. The fixture starts a fresh runtime and enters Office1, and
 * entering an office is what fills the system's data from that office. Tests then call Buy with a
 * kind of payment and read the result from the system's fields, from messages or from the recorded
 * reports. Messages take effect in Simulation::Tick, so a test that depends on one ticks first.
 */
#include "game/upgrades/UpgradeSystem.h"

#include "game/kernel/Balance.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "support/Reports.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using enum OfficeDataName;
using enum UpgradeSystem::Payment;

struct Upgrades : testing::Test {
    Upgrades() { Enter(OfficeName::Office1); }

    static UpgradeSystem& System() { return Runtime::Get<UpgradeSystem>(); }
    // Loads the data before the office is handed to the system. It has to be called again after a
    // restart, which starts with nothing entered.
    static void Enter(OfficeName office) {
        DataManager::Initialized();
        System().SetAllData(*OfficeManager::Load().GetOffice(office));
    }

    TestRuntime runtime;
};

TEST_F(Upgrades, ALevelIsPaidForComesIntoForceAndSurvivesARestart) {
    const int capacity = System().playerData.capacity;
    const int price = System().GetManagerModel().Capacity.NextPrice;
    // One more than the price, so that the 1 left over shows that the money purchase took exactly
    // its price and the one paid by advert took no cash.
    Balance::IncreamentCash(price + 1, "test");
    System().Buy(ManagerCapacityLevel, Money);
    System().Buy(PaperToBoxPrinter, Ad);
    const float rate = System().paperToBoxData.rate;
    EXPECT_EQ(Balance::GetCash(), 1);
    EXPECT_GT(System().playerData.capacity, capacity);

    runtime.Restart();
    Enter(OfficeName::Office1);
    EXPECT_GT(System().playerData.capacity, capacity);
    EXPECT_EQ(System().paperToBoxData.rate, rate);
}

TEST_F(Upgrades, HelperLevelsAreSharedAndDeskItemsBelongToTheOffice) {
    Enter(OfficeName::Office2);
    int supplyLevel = 0;
    SupplyUpgradeEvent::OnExecute().Add(System(), [&](const SupplyUpgradeEvent& e) { supplyLevel = e.newLevel; });
    // The fan stands at level 1 here, so the price on offer is that of level 2: GetPrice looks at
    // the next level, not the current one.
    EXPECT_EQ(System().GetPrice(FanBrekChanceLevel),
              System().fanUpgradeModel.breakChanceUpgradeModel.GetPriceAtLevel(2));
    System().Buy(HelperHireLevel, Ad);
    System().Buy(FanBrekChanceLevel, Ad);
    Simulation::Tick();
    EXPECT_EQ(supplyLevel, 2);
    EXPECT_EQ(System().fandata.Level, 2);
    EXPECT_EQ(System().fandata.breackChance, System().fanUpgradeModel.breakChanceUpgradeModel.GetValueAtLevel(2));

    // The helper hired in Office2 is counted here as well, while the fan is back at level 1
    // because its level 2 was bought for the other office.
    Enter(OfficeName::Office1);
    EXPECT_EQ(System().HiredCount, 1);
    EXPECT_EQ(System().fandata.Level, 1);
}

TEST_F(Upgrades, WithoutATicketNothingIsBought) {
    Reports reports;
    // One upgrade of the helpers and one of the vending machine. Both stay at their starting level
    // 1, and a refused purchase leaves no spending report either.
    for (const OfficeDataName upgrade : {HelperMoveSpeedLevel, vendingMachineLevel}) {
        System().Buy(upgrade, Ticket);
        EXPECT_EQ(System().GetLevel(upgrade), 1);
    }
    EXPECT_TRUE(reports.spent.empty());
}

TEST_F(Upgrades, HelperLevelsBoughtInFeverApplyWhenItEnds) {
    const float speed = System().helperData.speed;
    Simulation::Schedule<ActiveFeverModeEvent>();
    Simulation::Tick();
    System().Buy(HelperMoveSpeedLevel, Ad);
    // The level is bought, but during fever the speed in force stays as it was. The message that
    // ends fever is what brings the new value in.
    EXPECT_EQ(System().helperData.speed, speed);
    Simulation::Schedule<DeactiveFeverModeEvent>();
    Simulation::Tick();
    EXPECT_GT(System().helperData.speed, speed);
}

TEST_F(Upgrades, EachWayOfPayingHasItsOwnReport) {
    // One ticket for each of the two Ticket rows below.
    Balance::IncreamentSkipIt(2, "test");
    // Read before the first purchase, since afterwards GetPrice would answer for the level after
    // it.
    const int price = System().GetPrice(HelperCapacityLevel);
    Reports reports;
    // The rows run in order on one system and build on each other. The number after U is the level
    // before the purchase: the first row raises the helper capacity from 1 to 2, so the second
    // reports U2. The place "left" is passed for each row but shows up in the vending machine's
    // report alone.
    const struct {
        OfficeDataName upgrade;
        UpgradeSystem::Payment payment;
        std::string report;
    } cases[] = {
        {HelperCapacityLevel, Money, fmt::format("HelperCapacity_Money_U1_Office1 moneycurrency {}", price)},
        {HelperCapacityLevel, AdOffer, "HelperCapacity_OfferAD_U2_Office1 adcurrency 1"},
        {HelperHireLevel, Ticket, "HelperHire_Ticket_U1_Office1 moneycurrency 1"},
        {vendingMachineLevel, Ticket, "VendingMachine_left_AD_U1_Office1 adcurrency 1"},
        {MonitorBrekChanceLevel, AdOffer, "MonitorUpgradeOffer adcurrency 1"},
    };
    for (const auto& [upgrade, payment, report] : cases) {
        System().Buy(upgrade, payment, "left");
        EXPECT_EQ(reports.spent.back(), report);
    }
    // Two of the five purchases send an event as well: the one for cash and the hire by ticket.
    // The advert offers and the vending machine do not.
    EXPECT_THAT(reports.events, testing::ElementsAre("Upgrade:HelperCapacity:LVL 1:Cash:Office1",
                                                     "Hire:Helper:Helper 1:Ticket:Office1"));
}

TEST_F(Upgrades, TablesEndInAMarkerAndAreMaxedAtTheirLastRow) {
    const auto& table = System().helperModelSO.helperSpeedModelSO;
    const int top = table.GetMaxLevel();
    EXPECT_EQ(table.GetModel(top).MaxLevel, top - 1);
    // Any row past the end gives the same marker: asked for top + 5, the table answers with level
    // top + 1, the last row's value and a price of -1.
    const auto marker = table.GetModel(top + 5);
    EXPECT_EQ(std::tuple(marker.Level, marker.Value, marker.NextPrice),
              std::tuple(top + 1, table.GetMaxModel().Value, -1));
    EXPECT_EQ(table.GetModel(0).Value, table.GetModel(1).Value);

    // The machine must not count as maxed before any of these steps, only after the last one.
    for (int step = 0; step < System().GetVendingMachineMaxLevel(); ++step) {
        EXPECT_FALSE(System().IsMaxVendingMachineUpgrade());
        System().GetUpgradeAction(UpgradableItem::VendingMachine)();
    }
    EXPECT_TRUE(System().IsMaxVendingMachineUpgrade());
    EXPECT_GT(System().vendingMachineData.Rate, 0);
}

} // namespace
} // namespace Quillmont
