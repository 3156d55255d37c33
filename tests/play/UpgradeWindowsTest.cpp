/*
 * Drives the upgrade windows from the player's side and checks what they take, what they grant and
 * what survives a restart. A typical test starts a Play with owned items and a purse, walks to a
 * ring or station until a dialog shows, taps buttons by scene path, then reads balances and
 * levels. Most taps are doubled, so one sale per press of a hurried player is tested throughout.
 * Levels can also be written straight into the saved data, which skips payment and does not by
 * itself redraw an open window.
 */
#include <gmock/gmock.h>

#include "content/windows/UpgradeWindows.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Balance.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/missions/MissionCreator.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/staff/Helper.h"
#include "game/stations/PaperToBoxTable.h"
#include "game/upgrades/HelperUpgradePopup.h"
#include "game/upgrades/ManagerUpgradePopup.h"
#include "game/upgrades/UpgradableItemsList.h"
#include "game/upgrades/UpgradePlayerPopup.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using enum OfficeDataName;

// Serves as inventory item, station id and part of the analytics event name, so the three have to
// agree.
constexpr const char* kFourDesk = "papertomoney4worker_2500";
// Waited out after a tap that may start an advert, so that its reward has arrived before the
// checks.
constexpr double kAdvertSeconds = 4;

int Level(OfficeDataName upgrade) {
    return CurrentOffice().upgradeSystem->GetLevel(upgrade);
}

// Writes the level without payment or mission progress. Call it before opening a window, or refill
// the window's rows afterwards.
void SetLevel(OfficeDataName upgrade, int level) {
    DataManager::SetOffice(int(OfficeName::Office1), upgrade, level);
}

bool IsDone(MissionID mission) {
    return MissionCreator::Instance()->IsDone(mission);
}

bool Shown(const Play& play, std::string_view path) {
    return play.Find(path).IsActiveInHierarchy();
}

// Expects no dialog to be open beforehand, since one already showing would end the wait at once. A
// failed assertion leaves only this helper; the calling test runs on.
void OpenAt(Play& play, const Vec3& ring) {
    play.WalkTo(ring);
    ASSERT_TRUE(play.RunUntil([] { return WindowController::IsDialogShowing(); }, 3));
    play.Wait(0.6);
}

void OpenAt(Play& play, std::string_view ring) {
    play.Wait(2);
    OpenAt(play, play.Find(ring).Position());
}

// Throws on an unknown id, so a mistyped station fails the test instead of yielding a null. Look
// the station up again after a restart, as the reference belongs to the scene it was found in.
BaseUpgradableItemsList& Station(std::string_view id) {
    for (const auto& list : Scenes::FindAll<BaseUpgradableItemsList>()) {
        if (list->StationId() == id) return *list;
    }
    throw std::runtime_error("no such station");
}

void OpenStation(Play& play, std::string_view id) {
    play.Wait(2);
    OpenAt(play, Station(id).Self().Position());
}

/// Twice in a row, and waits out any advert.
void DoubleTap(Play& play, std::string_view path) {
    // Worked out once, before the first tap, because that tap may close the window and take the
    // button with it. The second tap then lands on the same spot, whatever is there by now.
    const Vec2 point = UiSystem::ScreenRectOf(play.Find(path))->Center();
    play.Tap(point);
    play.Tap(point);
    play.Wait(kAdvertSeconds);
}

std::vector<std::string> ReportedNames() {
    std::vector<std::string> names;
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) names.push_back(record.name);
    return names;
}

TEST(LongStationWindows, EveryWayOfPayingBuysOneLevelOnceAndItIsKept) {
    // The defaulted comparison lets one check cover all three currencies.
    struct Wallet {
        int cash, gems, tickets;
        bool operator==(const Wallet&) const = default;
    };
    // Prices follow from the difference between the two purses: desk1 costs 1000 cash or 1 ticket,
    // the four-worker desk 2 gems or 3 tickets, the binder 3 gems or 3 tickets. Adverts leave the
    // purse as it was.
    const struct {
        const char* station;
        const char* button;
        Wallet before, after;
        const char* event;
    } cases[] = {
        {"desk1", "buy", {9000, 0, 0}, {8000, 0, 0}, "UpgradeDesk_desk1_LVL 1_Cash"},
        {"desk1", "buy", {1000, 0, 0}, {0, 0, 0}, "UpgradeDesk_desk1_LVL 1_Cash"},
        {"desk1", "advert", {0, 0, 0}, {0, 0, 0}, "UpgradeDesk_desk1_LVL 1_Ad"},
        {"desk1", "ticket", {0, 0, 2}, {0, 0, 1}, "UpgradeDesk_desk1_LVL 1_Ticket"},
        {"printer_100", "advert", {0, 0, 0}, {0, 0, 0}, "UpgradePrinter_printer_100_LVL 1_Ad"},
        {"printer_100", "ticket", {0, 0, 2}, {0, 0, 1}, "UpgradePrinter_printer_100_LVL 1_Ticket"},
        {kFourDesk, "buy", {0, 5, 0}, {0, 3, 0}, "UpgradeDesk_papertomoney4worker_2500_LVL 1_Gem"},
        {kFourDesk, "ticket", {0, 0, 7}, {0, 0, 4}, "UpgradeDesk_papertomoney4worker_2500_LVL 1_Ticket"},
        {"binder1", "buy", {0, 7, 0}, {0, 4, 0}, "UpgradeBindingMachine_binder1_LVL 1_Gem"},
        {"binder1", "ticket", {0, 0, 3}, {0, 0, 0}, "UpgradeBindingMachine_binder1_LVL 1_Ticket"},
    };
    for (const auto& [station, button, before, after, event] : cases) {
        SCOPED_TRACE(event);
        Play play{{.cash = before.cash, .gems = before.gems, .tickets = before.tickets, .everythingBought = true}};
        OpenStation(play, station);
        DoubleTap(play, std::string("body/") + button);
        EXPECT_FALSE(WindowController::IsDialogShowing());
        // Matches the full event name and wants it exactly once, so a second sale or a second
        // report from the double tap shows up here.
        EXPECT_EQ(std::ranges::count(ReportedNames(), event), 1);

        // The purse and level are read after a restart, so they prove what was saved and not just
        // what was in memory.
        play.Restart();
        play.Wait(1);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((Wallet{play.Cash(), play.Gems(), play.Tickets()}), after);
        EXPECT_EQ(Station(station).currentIndex, 1);
    }
}

TEST(StationWindows, TooLittleCashOrAFailedAdvertBuysNothingAndExactlyThePriceBuys) {
    // One short of the price of 4000. The stored value puts desk1 at index 1, so a successful
    // purchase is seen as index 2.
    Play play{{.cash = 3999,
               .tickets = 0,
               .owned = {"desk1"},
               .store = {{"desk1UNLOCKED", 1}},
               .settings = {{"ads.displayFails", true}}}};
    OpenStation(play, "desk1");
    EXPECT_EQ(play.TextOf("body/buy"), "4K") << "as the helpers' rows write it";
    EXPECT_TRUE(play.Find("body/buy").Get<Button>().greyed);
    // The growth rate is a fraction, so it is multiplied by 100 to match the percentage on screen.
    EXPECT_TRUE(
        play.Sees(LocalizationManager::Percent(Station("desk1").FactorsAt<SpeedFactors>(0).GrowthRate() * 100)));
    // Neither the greyed button nor the failing advert may change cash or level, and the window
    // must stay open for another try.
    DoubleTap(play, "body/buy");
    DoubleTap(play, "body/advert");
    EXPECT_EQ(play.Cash(), 3999);
    EXPECT_EQ(Station("desk1").currentIndex, 1);
    EXPECT_TRUE(WindowController::IsDialogShowing());

    Balance::IncreamentCash(1, "test");
    // Gives the open window a frame to notice the new balance before it is tapped. 3999 + 1 is
    // exactly the price, so the purse ends at 0.
    play.Frames();
    DoubleTap(play, "body/buy");
    EXPECT_EQ(play.Cash(), 0);
    EXPECT_EQ(Station("desk1").currentIndex, 2);
}

TEST(StationWindows, EachAdvertCountsOnceTowardsAnUpgradeAndIsKeptAcrossARestart) {
    Play play{{.gems = 0, .tickets = 0, .owned = {kFourDesk}}};
    OpenStation(play, kFourDesk);
    EXPECT_EQ(play.TextOf("body/advert"), "0/3");
    // Two quick taps count as one advert, taking the counter from 0/3 to 1/3 and not to 2/3.
    DoubleTap(play, "body/advert");
    EXPECT_EQ(play.TextOf("body/advert"), "1/3");

    play.Restart();
    OpenStation(play, kFourDesk);
    EXPECT_EQ(play.TextOf("body/advert"), "1/3");
    DoubleTap(play, "body/advert");
    // After two of three adverts the level must not have moved; the third one raises it.
    EXPECT_EQ(Station(kFourDesk).currentIndex, 0);
    DoubleTap(play, "body/advert");
    EXPECT_EQ(Station(kFourDesk).currentIndex, 1);
}

// The binding machine's value is a rate, so its models gain by a negative step, which reads as a plain gain.
TEST(StationWindows, TheBindersGainReadsAsAGainAndMakesItFaster) {
    Play play{{.gems = 3, .owned = {"bookPart", "binder1"}}};
    OpenStation(play, "binder1");
    const float step = Station("binder1").FactorsAt<SpeedFactors>(1).GrowthRate();
    // With a positive step the sign checks below would prove nothing, so the test stops here.
    ASSERT_LT(step, 0);
    EXPECT_TRUE(play.Sees(LocalizationManager::Percent(-step * 100)));
    EXPECT_FALSE(play.Sees(LocalizationManager::Percent(step * 100)));

    // Holds the machine itself from before the purchase, to show that the upgrade reaches the one
    // already standing in the office.
    const PaperToBoxTable& binder = *Simulation::GetModel<Office1Model>().getBoxZoneList.at(0);
    const float rate = binder.data.rate;
    DoubleTap(play, "body/buy");
    // Subtracting a negative step raises the rate: a rate of 2 with a step of -0.5 would become
    // 2.5.
    EXPECT_FLOAT_EQ(binder.data.rate, rate - step);
}

TEST(LongStationWindows, AdvertsAreCountedAcrossRestartsAndNeverSetBack) {
    Play play{{.gems = 1, .tickets = 2, .owned = {kFourDesk}}};
    OpenStation(play, kFourDesk);
    // One gem is below the price of two, so this buys nothing and leaves the advert count alone.
    // The two adverts after it bring the count to 2.
    DoubleTap(play, "body/buy");
    DoubleTap(play, "body/advert");
    DoubleTap(play, "body/advert");
    EXPECT_EQ(play.Gems(), 1);
    EXPECT_EQ(Station(kFourDesk).currentIndex, 0);

    // The count outlives the upgrade it paid for. The third advert gives index 1 and leaves 3/3,
    // and from there a single further advert gives index 2.
    for (const auto& [counter, index] : {std::pair{"2/3", 1}, {"3/3", 2}}) {
        play.Restart();
        OpenStation(play, kFourDesk);
        EXPECT_EQ(play.TextOf("body/advert"), counter);
        DoubleTap(play, "body/advert");
        EXPECT_EQ(Station(kFourDesk).currentIndex, index);
    }
}

TEST(LongStationWindows, TheFirstUpgradeEndsItsMission) {
    const std::pair<MissionID, const char*> cases[] = {{MissionID::UpgradePrinter1, "printer_100"},
                                                       {MissionID::UpgradeDesk, "desk1"},
                                                       {MissionID::UpgradeDesk2, "desk2"},
                                                       {MissionID::UpgradeMegaDesk, kFourDesk}};
    for (const auto& [mission, station] : cases) {
        SCOPED_TRACE(station);
        // Three tickets cover the dearest row, the four-worker desk, while the others take one.
        Play play{{.tickets = 3, .owned = {station}, .mission = NameOf(mission)}};
        OpenStation(play, station);
        // Opening the window must not end the mission; the purchase has to do it.
        EXPECT_FALSE(IsDone(mission));
        DoubleTap(play, "body/ticket");
        EXPECT_TRUE(IsDone(mission));
    }
}

TEST(StationWindows, AnUpgradeInThePauseBetweenTwoMissionsStillEndsItsOwn) {
    Play play{{.tickets = 1, .owned = {"desk1", "desk2"}, .mission = "UpgradeDesk"}};
    OpenStation(play, "desk2");
    // Ends the first mission by hand with the window of desk2 already open, then runs to the
    // moment when no mission is current.
    EndMissionEvent::Raise(MissionID::UpgradeDesk);
    ASSERT_TRUE(play.RunUntil([] { return !MissionCreator::Instance()->GetCurrentMission(); }, 1));
    // A single tap, because the wait in DoubleTap would let the pause run out. The next check
    // confirms that the purchase fell inside it.
    play.Tap("body/ticket");
    EXPECT_FALSE(MissionCreator::Instance()->GetCurrentMission());
    play.Wait(2);
    EXPECT_TRUE(IsDone(MissionID::UpgradeDesk2));
}

TEST(StationWindows, AWatchedAdvertPaysAlsoIfBackIsPressedAsItBegins) {
    Play play{{.tickets = 0, .owned = {"printer_100"}}};
    OpenStation(play, "printer_100");
    play.Tap("body/advert");
    // Pressed straight after the tap with no time between, so closing the window must not drop the
    // reward of the advert just started.
    play.Back();
    play.Wait(kAdvertSeconds);
    EXPECT_EQ(Station("printer_100").currentIndex, 1);
}

TEST(HelperWindow, TheTutorialAllowsOnlyTheHireThenEndsItsMissionAndCloses) {
    Play play{{.cash = 5000, .owned = {"hr"}, .mission = "HireHelper"}};
    OpenAt(play, "hr_ring");
    // Both taps must have no effect while the tutorial points at the hire button: the window stays
    // open and no cash goes on speed.
    play.Tap("panel/close");
    play.Tap("speed/actions/cash");
    EXPECT_TRUE(Shown(play, "cash/spot/hand"));

    DoubleTap(play, "hire/actions/cash");
    // One hire at 50 in spite of two taps: 5000 - 50 = 4950, with a hired count of 1.
    EXPECT_EQ(play.Cash(), 4950);
    EXPECT_EQ(CurrentOffice().upgradeSystem->HiredCount, 1);
    EXPECT_TRUE(IsDone(MissionID::HireHelper));
    EXPECT_FALSE(WindowController::IsDialogShowing(WindowType::HelperUpgrade));
}

TEST(HelperWindow, TheFirstUpgradeEndsItsMissionEvenWithoutTheCashAndGivesControlBack) {
    Play play{{.cash = 10, .owned = {"hr"}, .mission = "FirstUpgradeHelper"}};
    // Upgrades are not sold before a hire, so the hire level is raised before the window opens.
    SetLevel(HelperHireLevel, 2);
    OpenAt(play, "hr_ring");
    // The player is held while this mission's window waits for a tap, and must be able to move
    // again once the mission is done.
    EXPECT_FALSE(CurrentOffice().player->canControllByUser);
    DoubleTap(play, "capacity/actions/cash");
    // The purse of 10 is left untouched, so the mission's end does not depend on being able to
    // pay.
    EXPECT_EQ(play.Cash(), 10);
    EXPECT_EQ(Level(HelperCapacityLevel), 1);
    EXPECT_TRUE(IsDone(MissionID::FirstUpgradeHelper));
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
}

TEST(HelperWindow, APriceAboveTheCashLooksGreyYetStillFlashesWhenTapped) {
    Play play{{.cash = 0, .owned = {"hr"}}};
    SetLevel(HelperHireLevel, 2);
    OpenAt(play, "hr_ring");
    // Looks the button up anew on each call, so the checks read its present state.
    const auto button = [&](std::string_view row) -> Button& {
        return play.Find(fmt::format("{}/actions/cash", row)).Get<Button>();
    };
    for (const char* row : {"hire", "speed", "capacity"}) {
        EXPECT_TRUE(button(row).greyed) << row;
        // Grey is only a look here. The button still has to take taps, or the red flash below
        // could not happen.
        EXPECT_TRUE(button(row).interactable) << row;
    }

    play.Tap("speed/actions/cash");
    play.Wait(0.1);
    // The flash lifts the grey for its duration, and a second later the grey is back because the
    // price is still out of reach.
    EXPECT_FALSE(button("speed").greyed);
    EXPECT_EQ(button("speed").Self().Get<Image>().shape.face, (Color{1, 0, 0, 1}));
    play.Wait(1);
    EXPECT_TRUE(button("speed").greyed);

    // The look follows the balance while the window stays open.
    const int hire = CurrentOffice().upgradeSystem->GetPrice(HelperHireLevel);
    // Adds exactly the price of a hire, so the same cash lights the button and is used up by it,
    // which must leave the speed row grey.
    Balance::IncreamentCash(hire, "test");
    play.Wait(0.1);
    EXPECT_FALSE(button("hire").greyed);
    play.Tap("hire/actions/cash");
    play.Wait(0.1);
    EXPECT_EQ(play.Cash(), 0);
    EXPECT_TRUE(button("speed").greyed);
}

TEST(HelperWindow, AVisitEndsTheFirstUpgradesMissionWhenNothingIsLeftToBuy) {
    Play play{{.owned = {"hr"}, .mission = "FirstUpgradeHelper"}};
    const HelperModel helpers = CurrentOffice().upgradeSystem->GetHelperModel();
    SetLevel(HelperHireLevel, 2);
    // One above MaxLevel is the state after the last upgrade, so neither capacity nor speed has
    // anything left to sell. The mission must then end on opening the window, or it could not be
    // finished.
    SetLevel(HelperCapacityLevel, helpers.Capacity.MaxLevel + 1);
    SetLevel(HelperMoveSpeedLevel, helpers.Speed.MaxLevel + 1);
    OpenAt(play, "hr_ring");
    EXPECT_TRUE(IsDone(MissionID::FirstUpgradeHelper));
}

TEST(HelperWindow, TheFirstUpgradeEndsItsMissionAlsoByAdvert) {
    Play play{{.tickets = 0, .owned = {"hr"}, .mission = "FirstUpgradeHelper"}};
    SetLevel(HelperHireLevel, 2);
    // At this level the row offers an advert to a player without tickets. As something is still
    // for sale, merely opening the window must not end the mission.
    SetLevel(HelperMoveSpeedLevel, 5);
    OpenAt(play, "hr_ring");
    EXPECT_FALSE(IsDone(MissionID::FirstUpgradeHelper));
    DoubleTap(play, "speed/actions/advert");
    EXPECT_TRUE(IsDone(MissionID::FirstUpgradeHelper));
}

TEST(HelperWindow, AHelperAtWorkWalksAtTheSpeedBoughtByEachWayOfPaying) {
    // The printer and the desk give the hired helper somewhere to walk between; without work there
    // would be no pace to measure.
    Play play{{.cash = 90'000, .tickets = 1, .owned = {"hr", "printer_100", "desk1"}}};
    SetLevel(HelperMoveSpeedLevel, 4);
    OpenAt(play, "hr_ring");
    play.Tap("hire/actions/cash");
    play.Tap("panel/close");
    // The player is still on the ring after closing the window, so stepping four units away and
    // back is what opens it again.
    play.WalkTo(play.Find("hr_ring").Position() + Vec3(4, 0, 0));
    OpenAt(play, "hr_ring");
    // Units per second on the straights. The candidates who are not hired stand still.
    const auto pace = [&] {
        const auto helpers = Scenes::FindAll<Helper>();
        std::vector<float> speeds;
        for (int step = 0; step < 100; ++step) {
            std::vector<Vec3> before;
            for (const auto& helper : helpers) before.push_back(helper->Self().Position());
            play.Wait(0.25);
            float most = 0;
            for (size_t i = 0; i < helpers.size(); ++i)
                most = std::max(most, glm::distance(helpers[i]->Self().Position(), before[i]) * 4);
            speeds.push_back(most);
        }
        return std::ranges::max(speeds);
    };
    const auto& table = CurrentOffice().upgradeSystem->helperModelSO.helperSpeedModelSO;
    // Buying at level 4 leaves 5, where the second case begins. The third has to jump from 6 to
    // 10, so it alone sets the level.
    for (const auto& [level, button] : {std::pair{4, "cash"}, {5, "ticket"}, {10, "advert"}}) {
        if (Level(HelperMoveSpeedLevel) != level) {
            SetLevel(HelperMoveSpeedLevel, level);
            // The level was written behind the window's back, so its rows must be filled again
            // before the tap.
            Scenes::Find<HelperUpgradePopup>()->FillUpgradeItem();
            play.Wait(0.5);
        }
        play.Tap(std::string("speed/actions/") + button);
        play.Wait(kAdvertSeconds);
        // The helper already at work must reach the speed of the next level, not just helpers
        // hired later.
        EXPECT_NEAR(pace(), table.GetModel(level + 1).Value, 0.05) << button;
    }
}

TEST(HelperWindow, SellsNoUpgradeBeforeAHireAndTheSecondHireEndsItsMission) {
    Play play{{.cash = 100'000, .owned = {"hr"}, .mission = "HireHelper2"}};
    OpenAt(play, "hr_ring");
    play.Tap("speed/actions/cash");
    EXPECT_EQ(Level(HelperMoveSpeedLevel), 1);

    play.Tap("hire/actions/cash");
    EXPECT_FALSE(IsDone(MissionID::HireHelper2));
    // Spends all but the price of the second hire. A double tap then ends at exactly 0 and 2/5,
    // with nothing left for a third.
    Balance::DecreamentCash(play.Cash() - CurrentOffice().upgradeSystem->GetPrice(HelperHireLevel), "spare");
    DoubleTap(play, "hire/actions/cash");
    EXPECT_EQ(play.Cash(), 0);
    EXPECT_EQ(play.TextOf("hire/details/level"), "2/5");
    EXPECT_TRUE(IsDone(MissionID::HireHelper2));
}

TEST(ManagerWindow, ALevelWithoutAPriceTakesATicketOrAnAdvertAndAFullSetOfStarsStartsANewTheme) {
    for (const auto& [tickets, button] : {std::pair{2, "ticket"}, {0, "advert"}}) {
        Play play{{.cash = 5000, .tickets = tickets, .owned = {"manager"}}};
        // Level 5 has no cash price, hence the hidden price label and the choice between ticket
        // and advert.
        SetLevel(ManagerMoveSpeedLevel, 5);
        OpenAt(play, "manager_ring");
        const UpgradeRow& row = play.Find("rows/speed").Get<ManagerUpgradeItem>();
        const auto lit = [&] {
            return std::ranges::count_if(row.fillImgList, [](const auto& star) { return star->Self().IsActive(); });
        };
        // The lit stars follow the level in fives: level 5 lights four, level 6 completes the set
        // and starts again at none, and level 7 lights one of the next colour.
        EXPECT_EQ(lit(), 4);
        EXPECT_EQ(play.TextOf("speed/details/tier"), "Common");
        EXPECT_FALSE(row.price->Self().IsActive());

        DoubleTap(play, std::string("speed/actions/") + button);
        play.Wait(1);
        EXPECT_EQ(Level(ManagerMoveSpeedLevel), 6);
        // Integer division serves both rows: 2 tickets leave 1, and 0 leave 0.
        EXPECT_EQ(play.Tickets(), tickets / 2);
        EXPECT_EQ(play.Cash(), 5000);
        EXPECT_EQ(lit(), 0);

        play.Tap("speed/actions/cash");
        EXPECT_EQ(lit(), 1);
        EXPECT_EQ(row.fillImgList[0]->sprite, Sprite("star_2"));
        EXPECT_EQ(play.TextOf("speed/details/tier"), "Rare") << "the new colour has a name";
    }
}

TEST(ManagerWindow, EveryTierNameFitsItsRowInBothLanguages) {
    for (const char* language : {"English", "Persian"}) {
        Play play{{.owned = {"manager"}, .settings = {{"language", language}}}};
        OpenAt(play, "manager_ring");
        auto& tier = play.Find("speed/details/tier").Get<LocalizationTextMeshProComponent>();
        for (const char* id : {"TierCommon", "TierRare", "TierEpic", "TierLegendary"}) {
            // Sets the tier text directly, so all four names are tried without buying levels. An
            // empty text would never count as clipped, so it is checked as well.
            tier.ChangeID(id);
            const Text& text = tier.Self().Get<Text>();
            EXPECT_TRUE(!text.GetText().empty() && !text.Clipped()) << language << " " << id;
        }
    }
}

TEST(ManagerWindow, TheTopLevelIsFeltAndKeptAndTheCloseButtonEndsTheMission) {
    Play play{{.cash = 900'000, .owned = {"manager"}, .mission = "UnlockManager"}};
    // The last level that can still be bought. The purchase brings the display to 20/20 and puts
    // the max mark in place of a price.
    SetLevel(ManagerCapacityLevel, 20);
    OpenAt(play, "manager_ring");
    const int price = CurrentOffice().upgradeSystem->GetPrice(ManagerCapacityLevel);
    DoubleTap(play, "capacity/actions/cash");
    EXPECT_EQ(play.Cash(), 900'000 - price);
    EXPECT_EQ(play.TextOf("capacity/details/level"), "20/20");
    EXPECT_TRUE(Shown(play, "capacity/actions/max"));

    // Finds the hands by path on each call, so it also works on the scene made by the restart.
    const auto carried = [&] { return play.Find("player/figure/hands/paper").Get<PaperHolder>().capacity; };
    const int most = CurrentOffice().upgradeSystem->GetManagerMaxModel().Capacity.Value;
    // The player's hands must hold the new amount at once, while the window is still open.
    EXPECT_EQ(carried(), most);
    DoubleTap(play, "panel/close");
    EXPECT_TRUE(IsDone(MissionID::UnlockManager));
    play.Restart();
    play.Wait(1);
    EXPECT_EQ(carried(), most);
}

TEST(SupplyWindow, APurchaseRefillsAllRowsAndTheTopLevelEndsTheSale) {
    Play play{{.cash = 700, .everythingBought = true}};
    // One below the top, so that the advert makes the last sale of the fan row.
    SetLevel(FanBrekChanceLevel, 3);
    OpenAt(play, "supply_ring");
    DoubleTap(play, "monitor/actions/cash");
    // The monitor took 500 of the 700, so the keyboard row must notice that the remaining 200 is
    // too little although its own button was not tapped.
    EXPECT_FALSE(play.Find("keyboard/actions/cash").Get<Button>().interactable);
    DoubleTap(play, "fan/actions/advert");
    EXPECT_TRUE(Shown(play, "fan/actions/max"));
    EXPECT_FALSE(Shown(play, "fan/actions/advert"));

    play.Restart();
    // Fetched after the restart, so the levels come from the saved data. The keyboard stays at 1,
    // as it was never bought.
    const UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
    EXPECT_EQ(play.Cash(), 200);
    EXPECT_EQ(upgrades.monitordata.Level, 2);
    EXPECT_EQ(upgrades.fandata.Level, 4);
    EXPECT_EQ(upgrades.keyboardData.Level, 1);
}

TEST(WorkerSpeedRow, TakesOnlyCashThatIsThereAndOffersAnAdvertInSpiteOfTickets) {
    Play play{{.cash = 100, .tickets = 1}};
    WindowHelper::ShowManagerUpgradeDialog("", "", {}, WindowShowType::OVER_CURRENT);
    play.Wait(0.6);
    // A copy of the manager's speed offer, whose price can be changed without touching the real
    // upgrade.
    LevelOffer offer = CurrentOffice().upgradeSystem->GetManagerModel().Speed;
    std::string pressed;
    // The handlers are given in the order cash, advert, ticket. The last is there to show that it
    // is not called, even though the player holds a ticket.
    const RowActions actions{[&] { pressed += "cash "; }, [&] { pressed += "advert "; }, [&] { pressed += "ticket "; }};
    // With 100 cash, a price of 101 must do nothing, 100 must sell for cash, and 0 must offer the
    // advert.
    for (const int price : {101, 100, 0}) {
        offer.NextPrice = price;
        play.Find("rows/speed").Get<ManagerUpgradeItem>().ShowWorkerSpeed(offer, actions);
        play.Frames();
        // Taps the middle of the whole action group, so whichever button is showing there receives
        // it.
        play.Tap("speed/actions");
    }
    EXPECT_EQ(pressed, "cash advert ");
}

TEST(VendingRow, SellsEachLevelForATicketOrAnAdvertUpToTheTop) {
    Play play{{.tickets = 1}};
    play.Wait(1);
    const UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
    UpgradeRow& row = AddVendingRow(AddColumn(*CurrentOffice().mainPanel, "rows", Place::Center(0, 0, 480, 120), {}));
    // Named as a std::function so that the lambda can hand itself to SellLevel and fill the row
    // again after a sale. It captures itself by reference, so it has to outlive the taps below.
    std::function<void(UpgradeSystem::Payment)> fill = [&](auto) {
        row.ShowPlain(upgrades.GetVendingMachineModel(), SellLevel(row, vendingMachineLevel, "", fill));
    };
    fill({});
    const int top = upgrades.GetVendingMachineMaxLevel();
    for (int bought = 0; bought < top; ++bought) {
        play.Frames();
        EXPECT_EQ(play.TextOf("vending/details/level"), fmt::format("{}/{}", bought, top));
        // The single ticket pays for the first level. With none left, the row has to offer adverts
        // for the rest.
        play.Tap(bought == 0 ? "vending/actions/ticket" : "vending/actions/advert");
        play.Wait(kAdvertSeconds + 1);
    }
    EXPECT_TRUE(Shown(play, "vending/actions/max"));
    EXPECT_EQ(play.Tickets(), 0);
}

TEST(UpgradeChooser, TellsOnceWhichButtonClosedIt) {
    using enum UpgradePlayerResult;
    Play play;
    std::vector<UpgradePlayerResult> results;
    for (const char* button : {"body/speed", "body/suit", "panel/close"}) {
        WindowHelper::ShowPlayerUpgradeDialog(
            "Upgrade", "", [&](UpgradePlayerResult result) { results.push_back(result); },
            WindowShowType::OVER_CURRENT);
        play.Wait(0.6);
        // A double tap on a closing button would add a second result if the window told twice, so
        // three entries in button order prove one answer per window.
        DoubleTap(play, button);
    }
    EXPECT_THAT(results, testing::ElementsAre(Speed, Suite, None));
}

} // namespace
} // namespace Quillmont
