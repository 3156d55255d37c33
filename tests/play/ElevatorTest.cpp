// The way from the first office to the next: the elevator, the floor zone that leads to the map, and the guard.
#include <gtest/gtest.h>

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/travel/Elevator.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// The games that buy the way start with exactly this much cash, so a balance of 0 afterwards shows
// that the full price was paid.
constexpr int kWayPrice = 10'000;

void MintAToken(Play& play) {
    // The event after which the game looks at the revenue again; the frames that follow let it be
    // handled.
    Simulation::Schedule<TokenInstantiated>();
    play.Frames(2);
}

float ElevatorFill(Play& play) {
    return play.Find("elevator_furniture/panel/plate/bar/fill").Get<Image>().Fill();
}

bool Travelling() {
    // Judged by the loading window, so a journey counts from its start and not from the arrival.
    return WindowController::IsDialogShowing(WindowType::LoadingMap);
}

TEST(Elevator, OffersItsWayOnceTheNextOfficeOpensAndTakesThePlayerThereOnceBoughtAfterAStandInside) {
    // The revenue is high enough from the start, yet the way stays shut until a token event comes,
    // as the next checks show.
    Play play{{.cash = kWayPrice, .store = {{"TotalRevenue", 100'000}}}};
    EXPECT_FALSE(play.Find("zones/elevator").IsActiveInHierarchy());
    EXPECT_FALSE(play.Find("elevator_furniture/panel").IsActiveInHierarchy());
    EXPECT_TRUE(play.Find("elevator_furniture/closed").IsActiveInHierarchy());
    play.StandIn("elevator_furniture/doors", 3);
    EXPECT_FALSE(Travelling()) << "a shut elevator takes nobody";
    play.WalkTo("zones/elevator");
    EXPECT_EQ(play.Find("elevator_furniture/model").Get<Animator>().StateName(), "") << "its doors never moved";

    MintAToken(play);
    // The two waits bracket the delay: 0.2 seconds before its end the zone is still hidden, 0.2
    // seconds after it the zone is there.
    play.Wait(ElevatorOnBoarding::kDelaySeconds - 0.2);
    EXPECT_FALSE(play.Find("zones/elevator").IsActiveInHierarchy()) << "the confetti comes a moment after";
    play.Wait(0.4);
    EXPECT_TRUE(play.Find("zones/elevator").IsActiveInHierarchy());

    play.StandIn("zones/elevator", 4);
    // Standing in the zone has spent all the cash, and the purchase is recorded in the store, from
    // which a later start can read it.
    EXPECT_EQ(play.Cash(), 0);
    EXPECT_EQ(Store::GetInt("OpenNextOffice"), 1);
    EXPECT_TRUE(play.Find("elevator_furniture/panel").IsActiveInHierarchy());
    EXPECT_FALSE(play.Find("elevator_furniture/closed").IsActiveInHierarchy());
    EXPECT_TRUE(play.Sees("To the book store"));
    EXPECT_FALSE(play.Find("elevator_furniture/panel/plate/lock").IsActiveInHierarchy());

    // Stepping out before the wait is over starts it again from the beginning.
    play.WalkTo("elevator_furniture/doors");
    // Long enough to fill a visible part of the bar, but too short to set off.
    play.Wait(1);
    EXPECT_GT(ElevatorFill(play), 0.3f);
    play.WalkTo("zones/elevator");
    EXPECT_EQ(ElevatorFill(play), 0);
    play.WalkTo("elevator_furniture/doors");
    // After 1.5 seconds nothing happens, after 2.2 the journey has begun. Had the earlier second
    // still counted, 1 + 1.5 = 2.5 would have been enough for the first of these checks to fail.
    play.Wait(1.5);
    EXPECT_FALSE(Travelling());
    play.Wait(0.7);
    EXPECT_TRUE(Travelling());
    // The name of the office is already that of the next scene while the loading window shows.
    EXPECT_EQ(PlayerprefManager::GetOfficeName(), OfficeManager::Load().GetOffice(OfficeName::Office2)->gameScene);
}

// Once bought, the way stays open across a restart; the office that opened stays open without the confetti again.
TEST(Elevator, StaysUsableAfterARestartAndUnlocksOnlyOnce) {
    Play play{{.cash = kWayPrice, .store = {{"TotalRevenue", 100'000}}}};
    MintAToken(play);
    play.Wait(2);
    play.StandIn("zones/elevator", 4);
    ASSERT_EQ(Store::GetInt("OpenNextOffice"), 1);
    // The purchase has to be in the store by now, which the assertion above makes sure of;
    // otherwise the checks below would fail for another reason.
    play.Restart();
    play.Wait(0.5);
    EXPECT_FALSE(play.Find("zones/elevator/offer").IsActiveInHierarchy());
    EXPECT_TRUE(play.Find("elevator_furniture/panel").IsActiveInHierarchy());
    EXPECT_FALSE(play.Find("elevator_furniture/confetti").IsActiveInHierarchy());
    // Sent by hand, because the game itself may have no reason to send it again. The wait is
    // longer than the time in which the confetti would have come.
    Simulation::Schedule<UnlockNextOffice>();
    play.Wait(2);
    EXPECT_EQ(Scenes::Root().FindChild("ConfettiParticle"), nullptr) << "two offices were already open";
}

/// Everything of the road to tokyo done, as when the first office's missions reach the floor zone.
PlayOptions AtTheFloorZone(bool roadDone, int totalRevenue = 0) {
    // The mission is the same with or without the road done, so the tests that use this differ in
    // the milestones and the revenue alone.
    PlayOptions options{.mission = "UnlockOffice2", .store = {{"TotalRevenue", totalRevenue}}};
    if (roadDone) {
        options.owned = {"hr", "bar", "bookPart"};
        options.store.emplace("FullStorage", 4);
    }
    return options;
}

TEST(NextOfficeZone, AppearsWithItsMissionAndLeadsToTheMapOnceTheRoadIsDone) {
    Play before{{.mission = "Fill4Truck"}};
    EXPECT_FALSE(before.Find("nextOffice").IsActiveInHierarchy());
    // Both games live in one scope, so the first has to be ended by hand before the second is
    // built.
    before.Quit();

    Play play{AtTheFloorZone(true)};
    play.Wait(1);
    ASSERT_TRUE(play.Find("nextOffice").IsActiveInHierarchy());
    // Three units to the side is near enough to read the gauge without standing in the zone and
    // setting off.
    play.WalkTo(play.Find("nextOffice/zone").Position() + Vec3(3, 0, 0));
    EXPECT_TRUE(play.Sees("Completed")) << "the road is done";
    play.StandIn("nextOffice/zone", 0.3);
    EXPECT_TRUE(MissionCreator::Instance()->IsDone(MissionID::UnlockOffice2));
    EXPECT_TRUE(Travelling());
    // The journey goes to the map first, so the name to load is the map's, while the current
    // office keeps its own.
    EXPECT_EQ(PlayerprefManager::GetOfficeName(), "OfficeMap");
    EXPECT_EQ(PlayerprefManager::GetCurrentOfficeName(), "newyork");
}

// The gauge only shows the revenue: "Completed" does not open the way, the milestones do.
TEST(NextOfficeZone, SaysWhyTheOfficeIsClosedWhileTheRoadIsNotDoneWhateverTheRevenue) {
    // One revenue on either side of the 100K that the gauge asks for: at 0 it shows the goal, at
    // 150,000 it shows "Completed". The way is closed in both.
    for (const int revenue : {0, 150'000}) {
        SCOPED_TRACE(revenue);
        Play play{AtTheFloorZone(false, revenue)};
        play.WalkTo(play.Find("nextOffice/zone").Position() + Vec3(3, 0, 0));
        EXPECT_EQ(play.Sees("Completed"), revenue > 0);
        EXPECT_EQ(play.Sees("100K"), revenue == 0);
        play.StandIn("nextOffice/zone", 1);
        EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::ClosedOfficePopup));
        EXPECT_FALSE(Travelling());
        EXPECT_FALSE(MissionCreator::Instance()->IsDone(MissionID::UnlockOffice2));
    }
}

TEST(Guard, GreetsThePlayerWhoComesToHimForAFewSeconds) {
    Play play;
    EXPECT_FALSE(play.Find("guard/hello").IsActiveInHierarchy());
    // The player stays here until the end of the test, so it is time, and not his leaving, that
    // takes the greeting away.
    play.WalkTo("guard/zone");
    play.Wait(0.5);
    EXPECT_TRUE(play.Find("guard/hello").IsActiveInHierarchy());
    EXPECT_TRUE(play.Sees("Welcome! The elevator goes to our book store."));
    play.Wait(3);
    EXPECT_FALSE(play.Find("guard/hello").IsActiveInHierarchy());
}

} // namespace
} // namespace Quillmont
