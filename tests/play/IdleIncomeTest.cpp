#include <gtest/gtest.h>

#include "content/windows/Kit.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSystem.h"
#include "game/idle/PassiveIncomeController.h"
#include "game/kernel/MapRecords.h"
#include "packages/windows/WindowController.h"
#include "support/CityMap.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

constexpr int kTokyo = 1; ///< Its place among the offices.
constexpr int kStep = 50; ///< Tokyo's income every 10 s at its first level.
constexpr int kTokyoCapacity = 2500;
constexpr float kAboveNewYork = 14; ///< How high up tokyo's tower a tap is not taken by the tower before it.

/// Everything of the road to tokyo but the joy room, and a road that asks for no more. Stored idle time, levels or
/// balances may be added.
PlayOptions TokyoWithinReach(Store::Entries store = {}) {
    store.emplace("FullStorage", 4);
    return {.owned = {"hr", "bookPart"}, .store = std::move(store)};
}

PassiveIncomeController& Income() {
    return *PassiveIncomeController::Instance();
}

void OpenTheMap(Play& play) {
    Scenes::Load("OfficeMap");
    play.Frames(2);
}

TEST(IdleIncome, AnOfficeEarnsFromItsStoredTimeUpToItsCapacity) {
    const std::pair<int, int> cases[] = {{0, 0}, {25, 2 * kStep}, {600, kTokyoCapacity}};
    for (const auto& [seconds, money] : cases) {
        SCOPED_TRACE(seconds);
        Play play(TokyoWithinReach({{"PassedTimeOffice2", seconds}}));
        EXPECT_EQ(Income().Money(kTokyo), money);
    }
}

// Whether an office earns is the map's rule at the start, not what the building was authored with: after a restart
// an open office earns though the map was not visited, and the office being played never does.
TEST(IdleIncome, TheOfficesThatTheMilestonesOpenEarnFromTheStartAndTheOneBeingPlayedDoesNot) {
    Play play(TokyoWithinReach({{"PassedTimeOffice1", 100}, {"PassedTimeOffice3", 100}}));
    OpenTokyo(play);
    play.Wait(20.5);
    EXPECT_EQ(Income().Money(kTokyo), 2 * kStep);
    EXPECT_EQ(Income().timePassedByOffice[0], 100) << "newyork is being played";
    EXPECT_EQ(Income().timePassedByOffice[2], 100) << "london is closed";
    EXPECT_EQ(Store::GetInt("PassedTimeOffice2"), 20);

    // On the map the office last played still earns nothing, and the others go on.
    OpenTheMap(play);
    play.Wait(10.5);
    EXPECT_EQ(Income().Money(kTokyo), 3 * kStep);
    EXPECT_EQ(Income().timePassedByOffice[0], 100);
}

// Time is stored as it earns, so neither a kill nor a pause loses what a quit would keep; a collection is stored at
// once, so that a kill after it neither pays it again nor loses its credit.
TEST(IdleIncome, AKillLosesNoIdleTimeAndPaysACollectionOnce) {
    Play play(TokyoWithinReach());
    OpenTokyo(play);
    play.Wait(35.5);
    play.Pause();
    play.KillAndRestart();
    OpenTokyo(play);
    EXPECT_EQ(Income().Money(kTokyo), 3 * kStep);

    OpenTheMap(play);
    LookAtTokyo(play);
    ASSERT_EQ(play.TextOf("offices/tokyo/idle/collect"), std::to_string(3 * kStep));
    play.Tap("offices/tokyo/idle/collect");
    play.KillAndRestart();
    EXPECT_EQ(play.Cash(), 3 * kStep) << "what was owed is paid as the office opens";
    OpenTokyo(play);
    EXPECT_EQ(Income().Money(kTokyo), 0);
    play.Wait(2);
    EXPECT_EQ(play.Cash(), 3 * kStep);
}

TEST(IdleIncome, TheMapsButtonShowsWhatWaitsCountsOnAndPaysItOnce) {
    Play play(TokyoWithinReach({{"PassedTimeOffice2", 40}}));
    OpenTokyo(play);
    OpenTheMap(play);
    LookAtTokyo(play);
    EXPECT_EQ(play.TextOf("offices/tokyo/idle/collect"), std::to_string(4 * kStep));
    EXPECT_FALSE(play.Find("offices/newyork/idle").IsActiveInHierarchy()) << "the map was opened from there";
    play.Wait(10);
    EXPECT_EQ(play.TextOf("offices/tokyo/idle/collect"), std::to_string(5 * kStep));

    TapBuilding(play, "tokyo", kAboveNewYork);
    play.Wait(0.6);
    EXPECT_FALSE(play.Sees("Its office opens soon. Until then it earns for you here."));
    EXPECT_TRUE(play.Find("OfficePropertiesPopUp/panel/body/travel").IsActiveInHierarchy()) << "the store is built";
    play.Back();
    play.Wait(0.5);

    play.Tap("offices/tokyo/idle/collect");
    play.Tap("offices/tokyo/idle/collect");
    EXPECT_EQ(play.TextOf("offices/tokyo/idle/collect"), "0");
    play.Wait(1.5);
    EXPECT_EQ(play.Cash(), 5 * kStep);
    EXPECT_EQ(Income().Money(kTokyo), 0);
    EXPECT_EQ(Store::GetInt("TotalRevenue"), 5 * kStep) << "the map counts what it pays";
}

// The credit waits for the icons, but on the controller: closing the window at once loses nothing.
// The map's button counts on from the same money and by the same step as the window shows: it follows what the window
// collects and raises.
TEST(IdleIncome, TheIdleWindowPaysWhatItCollectsAlsoWhenClosedAtOnceAndTheMapsButtonFollowsIt) {
    Play play(TokyoWithinReach({{"PassedTimeOffice2", 30}, {"gemcurrency", 25}}));
    OpenTokyo(play);
    OpenTheMap(play);
    play.Tap("hud/idleIncome");
    play.Wait(0.6);
    ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::PassiveIncomePopup));
    EXPECT_FALSE(play.Find("PassiveIncomePopup/panel/body/rows/office2").IsActive()) << "london is closed";
    // Grown by its own scale, it ends as large as every other window, its close button too.
    EXPECT_NEAR(UiSystem::ScreenRectOf(play.Find("PassiveIncomePopup/panel"))->Size().x,
                Kit::kWindowWidth * UiSystem::Scale(), 1);
    EXPECT_LT(UiSystem::ScreenRectOf(play.Find("PassiveIncomePopup/panel/close"))->Size().x, 60 * UiSystem::Scale());
    EXPECT_EQ(play.TextOf("office1/purse/amount"), fmt::format("$ {}", 3 * kStep));
    play.Tap("office1/purse/collect");
    play.Back();
    play.Wait(0.2);
    EXPECT_FALSE(WindowController::IsDialogShowing());
    EXPECT_EQ(play.Cash(), 0);
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 3 * kStep);

    LookAtTokyo(play);
    EXPECT_EQ(play.TextOf("offices/tokyo/idle/collect"), "0") << "nothing is left to pay";
    play.Tap("offices/tokyo/idle/collect");
    play.Wait(1.5);
    EXPECT_EQ(play.Cash(), 3 * kStep);

    play.Tap("hud/idleIncome");
    play.Wait(0.6);
    play.Tap("office1/details/actions/gems");
    const OfficeUpgradeController& ladder = OfficeMapData::Load().GetBuilding("tokyo")->upgradeController;
    ASSERT_EQ(ladder.uIndex, 1);
    play.Back();
    play.Wait(10.5);
    EXPECT_EQ(play.TextOf("offices/tokyo/idle/collect"), std::to_string(ladder.Current().addedValue));
}

TEST(IdleIncome, ABuildingsWindowRaisesItsIncomeForGemsATicketOrAnAdvertUpToTheTop) {
    Play play(TokyoWithinReach({{"gemcurrency", 25}, {"skipitcurrency", 1}}));
    OpenTokyo(play);
    OpenTheMap(play);
    LookAtTokyo(play);
    TapBuilding(play, "tokyo", kAboveNewYork);
    play.Wait(0.6);
    ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::OfficePropertiesPopUp));
    const OfficeUpgradeController& ladder = OfficeMapData::Load().GetBuilding("tokyo")->upgradeController;
    const int gemPrice = ladder.Current().gemNum;

    play.Tap("OfficePropertiesPopUp/panel/body/card/actions/gems");
    EXPECT_EQ(Store::GetInt("tokyoUpgradeNumber"), 1);
    EXPECT_EQ(play.Gems(), 25 - gemPrice);
    EXPECT_EQ(play.TextOf("card/figures/added/value"), fmt::format("+{}", ladder.Current().addedValue));
    play.Tap("OfficePropertiesPopUp/panel/body/card/actions/gems");
    EXPECT_EQ(Store::GetInt("tokyoUpgradeNumber"), 1) << "too few gems left";

    play.Tap("OfficePropertiesPopUp/panel/body/card/actions/ticket");
    EXPECT_EQ(Store::GetInt("tokyoUpgradeNumber"), 2);
    EXPECT_EQ(play.Tickets(), 0);
    while (!ladder.IsMax()) {
        play.Tap("OfficePropertiesPopUp/panel/body/card/actions/advert");
        ASSERT_TRUE(play.RunUntil([&, level = ladder.uIndex] { return ladder.uIndex > level; }, 8));
        play.Wait(0.5);
    }
    EXPECT_TRUE(play.Find("card/actions/max").IsActiveInHierarchy());
    EXPECT_FALSE(play.Find("card/actions/advert").IsActiveInHierarchy());
    EXPECT_FALSE(play.Find("card/actions/gems").IsActiveInHierarchy());

    // The controller and the button earn by the new level at once.
    play.Back();
    play.Wait(10.5);
    EXPECT_EQ(Income().Money(kTokyo), ladder.Current().addedValue);
}

} // namespace
} // namespace Quillmont
