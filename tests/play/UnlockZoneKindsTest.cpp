// The kinds of zone that the first office does not place, each bought on a patch of free floor.
#include "game/zones/UnlockZoneKinds.h"

#include <gmock/gmock.h>

#include "content/templates/Customers.h"
#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "game/customers/Cashier.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/stacks/ItemPools.h"
#include "game/stations/FileTables.h"
#include "game/stations/Printer.h"
#include "game/storage/BoxToMoneyDelieryTable.h"
#include "packages/economy/Configuration.h"
#include "support/Heard.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// Every offer sells this item, so its price and its ownership are those of the first desk whatever
// the zone builds.
constexpr const char* kItem = "desk1";
// The square is where the player pays, the site where the zone is told to put its goods. They lie
// apart so that a test can tell which of the two a kind uses.
constexpr Vec3 kSquare{-2, 0, -5};
constexpr Vec3 kSite{-8, 0, -12};

Office1Model& Office() {
    return Simulation::GetModel<Office1Model>();
}

Ref<PlayerInventoryItem> Item(std::string_view id) {
    return Configuration::Load().GetPlayerInventoryItem(id);
}

/// A zone that sells `kItem`, below a parent that is still hidden.
template <class Kind>
Kind& AddOffer() {
    // The parent stays hidden while the fields are filled, and callers may set more of them
    // afterwards. Showing it, as `Buy` does, is what puts the zone to work.
    Object& offer = Scenes::Root().AddChild("trial", kSquare).Hide();
    Kind& zone = AddZone<Kind>(offer, "zone", {kZero, 3, 3});
    zone.view = AddZoneSquare(offer, 4);
    zone.inventoryItem = Item(kItem);
    zone.unlockItemPosition = Scenes::Root().AddChild("site", kSite);
    return zone;
}

/// An office with money, in which only the zone under test is for sale.
struct Showroom : Play {
    explicit Showroom(std::vector<std::string> owned = {}) : Play({.cash = 100'000, .owned = std::move(owned)}) {
        // The office's own zones are hidden, so that walking to the square cannot spend money on
        // anything else.
        Find("zones").Hide();
    }

    // Shows the offer, walks onto it and stands there until it is paid. The zone has to be
    // unlocked and gone afterwards, so each test that buys checks this too.
    void Buy(Unlockzone& zone) {
        zone.Self().Parent()->Show();
        WalkTo(kSquare);
        Wait(3);
        EXPECT_TRUE(zone.IsUnlocked());
        EXPECT_FALSE(zone.Self().IsActiveInHierarchy());
    }
};

TEST(UnlockZoneKinds, TheBoxZonePrinterPrintsForTheBoxZoneAlone) {
    Showroom play;
    play.Buy(AddOffer<BoxZonePrinterUnlockzone>());
    play.Wait(2);

    // Asserted, not expected, because the last line reads element 0. The ordinary printer list
    // must stay empty, or this printer would be taken for one of the office's own.
    ASSERT_EQ(Office().boxZonePrinterList.size(), 1u);
    EXPECT_EQ(Office().boxZonePrinterZoneList.size(), 1u);
    EXPECT_TRUE(Office().printersZoneList.empty());
    EXPECT_TRUE(Office().boxZonePrinterList[0]->_table->paperHolder->HasPaper());
}

TEST(UnlockZoneKinds, TheFileDeskMakesFilesOfThePaperThatThePlayerBrings) {
    // The office owns a printer from the start, as the desk makes nothing without paper to bring.
    Showroom play{{"printer_100"}};
    play.Buy(AddOffer<PaperToFileTableUnlockzone>());
    const PaperToFileTable& desk = *Scenes::Find<PaperToFileTable>();
    EXPECT_EQ(desk.Self().Position(), kSite);

    // The player has to take paper first and then stand at the desk long enough for it to be
    // handed over and worked into two files.
    play.StandIn("printer/send");
    play.StandIn("fileDesk/receive", 5);
    EXPECT_EQ(desk._fileHolder->Count(), 2);
}

TEST(UnlockZoneKinds, TheBoxDeliveryTableStandsOnTheZoneAndEarnsUnderItsItem) {
    Showroom play;
    play.Buy(AddOffer<BoxDeliveryUnlockzone>());
    BoxToMoneyDelieryTable& table = *Scenes::Find<BoxDeliverySystem>()->delieryTable;
    EXPECT_EQ(table.Self().Position(), kSquare);
    // The earnings are filed under the id of the item sold, not under a name of the table's own.
    EXPECT_EQ(table._tokenHolder->ParentId(), kItem);

    // Read after the purchase, so that the price does not enter the sum. The truck is then
    // reported full by a direct call, and the six notes' worth must be collected at the table.
    const int cash = play.Cash();
    table.OnTruckBecameFull(2);
    play.StandIn("deliveryTable/cash", 1);
    EXPECT_EQ(play.Cash(), cash + 6 * CurrentOffice().normalCurrency.Amount);
}

TEST(UnlockZoneKinds, AnOfficeObjectPopsUpWhenBoughtAndIsThereAtOnceWhenRebuilt) {
    Showroom play;
    // Makes the same zone twice: once to be bought, and once as it is rebuilt when its item is
    // already owned.
    const auto offer = []() -> Unlockzone& {
        auto& zone = AddOffer<OfficeObjectUnlockzone>();
        zone._facory.recipe = {"shelf", [](Object& root) { root.Add<Table>(); }};
        return zone;
    };
    Heard<UnlockNewItem> bought;
    Heard<EndOfUnlockedAnimationEvent> shown;
    play.Buy(offer());
    ASSERT_EQ(bought.messages.size(), 1u);
    const Object& shelf = *bought.messages[0].itemUnlocked;
    EXPECT_TRUE(shelf.IsActive());
    EXPECT_EQ(shelf.Get<Table>().inventoryID, kItem);
    EXPECT_EQ(shown.messages.size(), 1u);

    // Nobody walks or pays this time. Two frames suffice, the purchase count stays at 1, and only
    // the message that the object stands ready comes again.
    offer().Self().Parent()->Show();
    play.Frames(2);
    EXPECT_EQ(bought.messages.size(), 1u);
    EXPECT_EQ(shown.messages.size(), 2u);
}

TEST(UnlockZoneKinds, TheRepairHelperZoneOnlyMakesItsItemOwned) {
    Showroom play;
    Heard<UnlockNewItem> bought;
    play.Buy(AddOffer<RepairHelperUnlockzone>());
    ASSERT_EQ(bought.messages.size(), 1u);
    // The message carries no object, since this kind builds nothing; the purchase shows only in
    // the message and in the cash.
    EXPECT_FALSE(bought.messages[0].itemUnlocked);
    EXPECT_EQ(play.Cash(), 100'000 - Item(kItem)->Price->Amount);
}

// Joins a helper's zone and a counter on one queue. Both hold the same hidden helper, and the
// zone's unlocking calls the till, which is how a purchase reaches the lines.
CashierCounterHelper& AddCounter(Cashier& till, CustomerQueue& line) {
    auto& zone = AddOffer<CashierhelperUnlockzone>();
    zone.cashierHelper = line.Self().AddChild("helper").Hide();
    zone.UnlockEvent.Add(till, &Cashier::ControllCashierLine);

    auto& counter = line.Self().Add<CashierCounterHelper>();
    counter.cashierHelperZone = AddZone<CashierHelperZone>(Scenes::Root(), "counter", {kSite, 2, 2});
    counter.cashierHelper = zone.cashierHelper;
    counter.cashierHelperZoneView = line.Self().AddChild("view");
    counter.helperUnlockZoneObj = zone.Self().Parent();
    counter.helperUnlockZone = zone;
    return counter;
}

TEST(UnlockZoneKinds, HiringTheFirstCountersHelperPutsTheSecondOnSale) {
    for (const bool hiredEarlier : {false, true}) {
        SCOPED_TRACE(hiredEarlier);
        // With `kItem` owned the first helper is already hired; with "hr" in its place he still
        // has to be bought.
        Showroom play{{"TakeAway", hiredEarlier ? kItem : "hr"}};
        Cashier& till = *CurrentOffice().cashierList.at(0);
        till.customerQueue2 = AddCustomerLine(till.Self(), "second", kRight, kRight - kForward, 2);
        CashierCounterHelper& first = AddCounter(till, *till.customerQueue);
        CashierCounterHelper& second = AddCounter(till, *till.customerQueue2);
        // Both offers are made on the same square. The second is moved away, so that the player
        // who pays for the first does not stand on it as well.
        second.helperUnlockZoneObj->SetPosition(kSite);
        till.cashierCounter = first;
        till.cashierCounter2 = second;

        Heard<UnlockItem> hired;
        play.Frames(2);
        // Messages from the office's own start are dropped, so the count below covers only what
        // follows `Initialized`.
        hired.messages.clear();
        till.Initialized("TakeAway", Item(kItem), Item("desk2"));
        EXPECT_EQ(first.HasCashierHelper(), hiredEarlier);
        if (!hiredEarlier) play.Buy(*first.helperUnlockZone);
        play.Frames(2);

        // Both runs must end alike: one message, the first helper at work with his zone gone, and
        // the second zone on sale but not yet bought.
        EXPECT_EQ(hired.messages.size(), 1u);
        EXPECT_TRUE(first.HasCashierHelper() && first.cashierHelper->IsActive());
        EXPECT_FALSE(first.helperUnlockZone->Self().IsActiveInHierarchy());
        EXPECT_TRUE(second.helperUnlockZone->Self().IsActiveInHierarchy());
        EXPECT_FALSE(second.HasCashierHelper());
    }
}

} // namespace
} // namespace Quillmont
