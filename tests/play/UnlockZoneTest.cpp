/*
 * Plays out purchases made by standing in a zone: stations, rooms and a cash machine, paid for in
 * cash, gems, tickets or adverts. A test starts a Play with a chosen purse and saved state, moves
 * the player to a zone by its scene path, lets game time pass, then reads balances, labels and the
 * printers in the office model. Timing carries much of the meaning: a short stay catches a
 * purchase halfway, while walking off and back starts a new visit. Restarts check that part
 * payments and ownership come back from the save.
 */
#include <gmock/gmock.h>

#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/Image.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/stations/Worker.h"
#include "game/zones/UnlockZoneKinds.h"
#include "packages/economy/Configuration.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"
#include "support/Heard.h"
#include "support/Play.h"
#include "support/Reports.h"

namespace Quillmont {
namespace {

size_t Printers() {
    return Simulation::GetModel<Office1Model>().printersZoneList.size();
}

TEST(UnlockZone, TakesExactlyItsPriceThenPopsUpTheStationAndEndsItsMission) {
    Play play{{.cash = 157}};
    // Listening has to begin before the walk, because the purchase itself raises the message.
    Heard<EndMissionEvent> ended;
    play.WalkTo("zones/printer_100");
    // Stops as soon as the printer is in the model, so that the checks below catch its growth at
    // the start: under half size after three frames, full size a second later.
    ASSERT_TRUE(play.RunUntil([] { return Printers() == 1; }));
    const Object& printer = Scenes::Find<Printer>()->Self();
    play.Frames(3);
    EXPECT_LT(printer.WorldScale().y, 0.5f);
    play.Wait(1);

    EXPECT_EQ(printer.WorldScale(), kOne);
    EXPECT_EQ(play.Cash(), 57);
    // The record of part payment goes once the price is met. Of 157 cash exactly 100 is taken,
    // leaving 57.
    EXPECT_FALSE(Store::Has("printer_100Paid"));
    EXPECT_FALSE(play.Find("zones/printer_100/zone").IsActiveInHierarchy());
    EXPECT_THAT(ended.messages, testing::Contains(testing::Field(&EndMissionEvent::ID, MissionID::UnlockPrinter1)));
}

TEST(UnlockZone, KeepsAPartPaymentAcrossARestart) {
    Play play{{.cash = 63}};
    {
        // The listener lives in its own block, so it is gone before the restart. 63 of the 100
        // owed is paid here, hence a fill of 0.63 and 37 still to pay afterwards.
        Heard<RequierCashEvent> lacking;
        play.StandIn("zones/printer_100");
        EXPECT_EQ(lacking.messages.size(), 1);
        EXPECT_FLOAT_EQ(play.Find("zones/printer_100/fill").Get<Image>().Fill(), 0.63f);
    }
    play.Restart();
    EXPECT_EQ(play.Cash(), 0);
    EXPECT_EQ(play.TextOf("zones/printer_100/price"), "37");
    EXPECT_EQ(Printers(), 0);

    // The last step takes only what is still owed, though a step is 5.
    Balance::IncreamentCash(100, "test");
    // Seven steps of 5 make 35 and the last takes the remaining 2, so 100 - 37 leaves 63.
    play.StandIn("zones/printer_100");
    EXPECT_EQ(Printers(), 1);
    EXPECT_EQ(play.Cash(), 63);
}

TEST(UnlockZone, TakesAPriceInGemsAndReportsEachPayingVisit) {
    Play play{{.cash = 500, .gems = 4}};
    Configuration& economy = Configuration::Load();
    // Reprices the item at 10 gems before the first visit. The 4 gems in hand leave 6 owed, and
    // the later 7 cover that with 1 to spare, while the cash stays untouched.
    economy.GetPlayerInventoryItem("printer_100")->Price =
        Economy::CreateCurrencyInstance(economy.GetCurrency("gemcurrency"), 10);
    Reports reports;
    Heard<RequierGemEvent> lacking;
    play.StandIn("zones/printer_100");
    EXPECT_EQ(play.TextOf("zones/printer_100/price"), "6");
    EXPECT_EQ(lacking.messages.size(), 1);

    // Leaving makes the next stay a separate visit, which is why the report is expected twice.
    play.WalkTo(kZero);
    Balance::IncreamentGem(7, "test");
    play.StandIn("zones/printer_100");
    EXPECT_EQ(Printers(), 1);
    EXPECT_EQ(play.Gems(), 1);
    EXPECT_EQ(play.Cash(), 500);
    EXPECT_THAT(reports.events, testing::Contains("Unlock:printer_100:Gem").Times(2));
}

TEST(UnlockZone, ItsWordsFollowTheLanguageAndItsPriceOutlastsAChange) {
    Play play{{.cash = 100'000, .settings = {{"language", "Persian"}}}};
    EXPECT_EQ(play.TextOf("zones/printer3/price"), "قفل");
    EXPECT_EQ(play.TextOf("zones/manager/description"), "باز کردن اتاق مدیر");

    // Buying desk3 lifts the lock on printer3, so its label turns from a translated word into a
    // price.
    play.StandIn("zones/desk3");
    const std::string price = play.TextOf("zones/printer3/price");
    LocalizationManager::ChangeLanguage();
    play.Frames(2);
    EXPECT_EQ(play.TextOf("zones/printer3/price"), price);
    // Without this check the comparison above would also pass if the label had stayed on the lock
    // word.
    EXPECT_NE(price, "قفل");
}

TEST(UnlockZone, AStepEndsThePaymentUntilThePlayerComesBack) {
    Play play{{.cash = 500}};
    // 0.3 seconds pays a part of the price. One unit to the side must then stop the payment, so
    // two more seconds change nothing.
    play.StandIn("zones/printer_100", 0.3);
    play.WalkTo(play.Find("zones/printer_100").Position() + Vec3(1, 0, 0));
    const int left = play.Cash();
    play.Wait(2);
    EXPECT_EQ(play.Cash(), left);
    // More than 400 left proves that the price of 100 was not yet met, so the payment stopped
    // because of the step and not because it was complete.
    EXPECT_GT(left, 400);

    play.WalkTo(kZero);
    play.StandIn("zones/printer_100");
    EXPECT_EQ(play.Cash(), 400);
    EXPECT_EQ(Printers(), 1);
}

// The purse holds the price and no more, so a kill after the last step leaves nothing to come back with.
TEST(LongUnlockZone, AKillOnAnyFrameCostsNeitherMoneyNorTheStation) {
    // Moves the kill one frame later on each round, from the moment of arrival to 23 frames on, to
    // cover the frames around the three steps that pay the last 15.
    for (int frames = 0; frames < 24; ++frames) {
        SCOPED_TRACE(frames);
        Play play{{.cash = 15, .store = {{"printer_100Paid", 85}}}};
        play.WalkTo("zones/printer_100");
        play.Frames(frames);
        play.KillAndRestart();
        if (Printers() == 0) {
            // Without a printer, the purse and the recorded payment must still add up to the
            // price: 15 + 85 before a step, 10 + 90 after one. A step saved by halves would break
            // the sum.
            EXPECT_EQ(play.Cash() + Store::GetInt("printer_100Paid"), 100);
            play.StandIn("zones/printer_100", 0.5);
        }
        EXPECT_EQ(Printers(), 1);
        EXPECT_EQ(play.Cash(), 0);
    }
}

TEST(UnlockZone, StaysLockedUntilItsRequirementIsBought) {
    // Ample cash, so that a refusal can come only from the missing desk3.
    Play play{{.cash = 100000}};
    play.StandIn("zones/printer3");
    EXPECT_EQ(play.TextOf("zones/printer3/price"), "LOCK");
    EXPECT_EQ(play.Cash(), 100000);

    play.StandIn("zones/desk3");
    EXPECT_NE(play.TextOf("zones/printer3/price"), "LOCK");
    play.StandIn("zones/printer3");
    EXPECT_EQ(Printers(), 1);
}

TEST(UnlockZone, ARoomIsShutUntilItIsBoughtAndOpenFromThenOn) {
    const std::pair<const char*, Vec3> rooms[] = {
        {"zones/hr", {16, 0, 6}}, {"zones/manager", {24.2f, 0, 10.4f}}, {"zones/bookPart", {22, 0, -7}}};
    for (const auto& [zone, inside] : rooms) {
        SCOPED_TRACE(zone);
        // The first two rooms open with an empty purse, so just bookPart is given cash. The
        // string_view compares the text, where bare pointers would compare addresses.
        Play play{{.cash = std::string_view(zone) == "zones/bookPart" ? 100000 : 0}};
        // Asks for a path from the origin to a point inside the room that keeps clear of barriers.
        // The corners are required by the call but not used; the result alone tells whether the
        // room can be entered.
        const auto open = [&inside = inside] {
            std::vector<Vec3> corners;
            return NavMesh::Current().FindPath(kZero, inside, corners, Barriers::Avoid);
        };
        EXPECT_FALSE(open());
        play.StandIn(zone);
        EXPECT_TRUE(open());
        play.Restart();
        EXPECT_TRUE(open());
    }
}

TEST(UnlockZone, ARebuiltFourWorkerDeskIsMannedWithNoOtherDeskInTheOffice) {
    Play play{{.owned = {"papertomoney4worker_2500"}}};
    play.Wait(0.5);
    EXPECT_EQ(Scenes::FindAll<Worker>().size(), 4);
}

// One row of the advert table: the starting tickets and switch, then the label while waiting,
// whether the item is owned in the end, the tickets left and the number of advert errors heard.
struct AdvertZoneCase {
    const char* name;
    int tickets;
    const char* setting; ///< An advert switch to turn on.
    const char* label;
    bool bought;
    int ticketsLeft;
    size_t errors;
};

TEST(UnlockZone, AnAdvertZoneTakesATicketOrElseAWholeAdvert) {
    const AdvertZoneCase cases[] = {
        {"ticket", 2, nullptr, "1", true, 1, 0},
        {"advert", 0, nullptr, "FREE", true, 0, 0},
        {"no advert", 0, "ads.noFill", "FREE", false, 0, 1},
        {"advert fails", 0, "ads.displayFails", "FREE", false, 0, 1},
    };
    for (const AdvertZoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayOptions options{.tickets = c.tickets};
        // A null setting leaves the options without any switch.
        if (c.setting) options.settings = {{c.setting, true}};
        Play play{options};
        Heard<ADErrorEvent> errors;
        // 0.8 seconds is long enough to see the label but too short for the grant. The five
        // seconds after it cover the rest of the wait and an advert.
        play.StandIn("zones/cashMachine", 0.8);
        EXPECT_EQ(play.TextOf("zones/cashMachine/price"), c.label);
        EXPECT_FALSE(Economy::HasItemInInventory("cashMachine"));
        play.Wait(5);
        EXPECT_EQ(Economy::HasItemInInventory("cashMachine"), c.bought);
        EXPECT_EQ(play.Tickets(), c.ticketsLeft);
        EXPECT_EQ(errors.messages.size(), c.errors);
    }
}

TEST(UnlockZone, GrantsNothingIfTheTicketIsGoneBeforeTheSecondIsOver) {
    Play play{{.tickets = 1}};
    play.StandIn("zones/cashMachine", 0.5);
    // Takes the ticket away halfway through the wait, so the zone has to look at the balance again
    // when the wait ends, not rely on what it saw at the start.
    Balance::DecreamentSkipIt(1, "elsewhere");
    play.Wait(5);
    EXPECT_FALSE(Economy::HasItemInInventory("cashMachine"));
}

/// Keeps the claim for the test to press.
struct AskingZone final : UnlockZoneWithPopUp {
    Ref<Object> InstantiateItem(bool) override { return nullptr; }
    // Holds on to the callback instead of showing a popup, so the test decides when and how often
    // it is pressed.
    void OnAdTimeCounterEnded(const std::function<void()>& onClaimPressed) override { claim = onClaimPressed; }

    // Empty until the countdown ends. Calling an empty std::function throws, so the test asserts
    // that it is set first.
    std::function<void()> claim;
};

TEST(UnlockZone, WithAPopupItSellsOnlyOnTheClaimAndOnlyOnce) {
    Play play{{.tickets = 2}};
    // Hides the scene's own zone for the same item, leaving the one built below as the seller.
    play.Find("zones/cashMachine").Hide();
    const auto build = [](Object& root) {
        auto& zone = AddZone<AskingZone>(root, "zone", {kZero, 3, 3});
        zone.view = AddZoneSquare(root, 4);
        zone.inventoryItem = Configuration::Load().GetPlayerInventoryItem("cashMachine");
    };
    const auto zone = Instantiate({"asking", build}).FindInChildren<AskingZone>();
    play.Wait(2);
    // The countdown alone must not take a ticket; the sale waits for the claim.
    EXPECT_EQ(play.Tickets(), 2);
    ASSERT_TRUE(zone->claim);
    zone->claim();
    // A second press must change nothing: 2 tickets become 1, not 0.
    zone->claim();
    EXPECT_EQ(play.Tickets(), 1);
    EXPECT_TRUE(zone->IsUnlocked());
}

TEST(UnlockZone, AZoneThatWaitsForAnotherSaysSoWhileThePlayerStandsInIt) {
    Play play{{.cash = 100'000}};
    const auto lockShowing = [] { return WindowController::IsDialogShowing(WindowType::LockZonePopup); };
    play.StandIn("zones/desk4", 1);
    ASSERT_TRUE(lockShowing());
    EXPECT_TRUE(play.Sees("Unlock the third desk first, and this one opens."));
    EXPECT_TRUE(play.Sees("Desk locked"));
    EXPECT_EQ(play.Cash(), 100'000);

    play.WalkTo(kZero);
    play.Wait(1);
    // Asks about any dialog, not just the lock popup, so nothing may be left open after walking
    // away.
    EXPECT_FALSE(WindowController::IsDialogShowing());

    // Once its requirement is owned the zone sells, and says nothing.
    play.StandIn("zones/desk3");
    play.WalkTo(kZero);
    play.StandIn("zones/desk4", 1);
    EXPECT_FALSE(lockShowing());
    EXPECT_LT(play.Cash(), 100'000);
}

TEST(UnlockZone, TheLockPopupLeadsToTheMapOnceTheHudHasIt) {
    {
        // During this mission the popup comes without its map button. The block ends this game
        // before the next one starts.
        Play early{{.mission = "UnlockDesk3"}};
        early.StandIn("zones/printer3", 1);
        ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::LockZonePopup));
        EXPECT_FALSE(early.Find("LockZonePopup/panel/body/map").IsActive());
    }
    Play play;
    play.StandIn("zones/printer3", 1);
    ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::LockZonePopup));
    play.Tap("LockZonePopup/panel/body/map");
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::LoadingMap));
    // Opening the map changes the office name to the map's own, while the current office remains
    // the one the player came from.
    EXPECT_EQ(PlayerprefManager::GetOfficeName(), "OfficeMap");
    EXPECT_EQ(PlayerprefManager::GetCurrentOfficeName(), "newyork");
}

} // namespace
} // namespace Quillmont
