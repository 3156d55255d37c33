/*
 * Plays through advert breaks in the running game: after enough time a countdown appears, an
 * advert follows, and a window offers a reward that is paid once claimed. Break starts a game
 * without cash, StayAway lets time pass in the background, and AwaitReward waits for the window.
 * The number of breaks and an unclaimed reward are kept in the store, so tests restart the game to
 * see that a reward is neither lost nor paid twice. Other tests cover what puts a break off or
 * calls it off.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Joystick.h"
#include "game/boss/BossPopups.h"
#include "game/hud/AdBreakInController.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/notices/Notices.h"
#include "packages/ads/AdsController.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

struct Break : Play {
    explicit Break(Settings::Overrides settings = {}) : Play({.cash = 0, .settings = std::move(settings)}) {
        Wait(0.5);
    }
    /// With every mission before that one done.
    explicit Break(std::string mission) : Play({.cash = 0, .mission = std::move(mission)}) { Wait(0.5); }

    /// Puts the game in the background for that long.
    void StayAway(double seconds) {
        // The time spent paused counts towards the next break. The frames after Resume let the
        // game act on it before a test looks.
        Pause();
        Wait(seconds);
        Resume();
        Frames(2);
    }
    // Asks for a rewarded advert with callbacks that do nothing, and waits until it is over.
    void WatchAnAdvert() {
        AdsController::ShowRewardVideo([] {}, [] {}, "test");
        Wait(3.5);
    }
    bool CountsDown() const { return Find("adBreak/countdown").IsActive(); }
    // Allows 8 seconds for the countdown and the advert together. Tests also expect false from it,
    // and then the full time goes by without a window.
    bool AwaitReward() {
        return RunUntil([] { return WindowController::IsDialogShowing(WindowType::InterstitialRewardPopup); }, 8);
    }
};

TEST(AdBreak, CountsDownAndPaysOneGrowingRewardForEachBreak) {
    Break play;
    int earned = 0;
    for (const int reward : {400, 450}) {
        // A break is due after 300 seconds: 290 are too few, and the next 10 bring the countdown.
        play.StayAway(290);
        EXPECT_FALSE(play.CountsDown());
        play.StayAway(10);
        ASSERT_TRUE(play.CountsDown());
        for (const char* number : {"3", "2", "1"}) {
            EXPECT_EQ(play.TextOf("countdown/card/disc"), number);
            play.Wait(1);
        }
        ASSERT_TRUE(play.AwaitReward());
        // The back button must not close the window; the sum still shows afterwards.
        play.Back();
        play.Wait(0.6);
        EXPECT_TRUE(play.Sees(std::to_string(reward) + "$"));
        // Two of the taps are surplus and must not pay again. The cash arrives a little after the
        // tap, so the balance is unchanged at first.
        for (int tap = 0; tap < 3; ++tap) play.Tap("claim");
        EXPECT_EQ(play.Cash(), earned);
        play.Wait(2);
        EXPECT_EQ(play.Cash(), earned += reward);
        EXPECT_EQ(Revenue::GetTotalRevenue(), earned);
        EXPECT_FALSE(WindowController::IsDialogShowing());
        // The second round runs in a restarted game. That it offers 450 shows that the count of
        // breaks was kept.
        play.Restart();
        play.Wait(0.5);
    }
}

TEST(AdBreak, ItsRewardIsPaidOnceWhateverCutsItShort) {
    // Two cases claim and then quit or are killed at once. The third claims nothing: another
    // dialog takes the window's place, and the reward is paid even so.
    const std::function<void(Break&)> cases[]{
        [](Break& play) { play.Tap("claim"), play.Restart(); },
        [](Break& play) { play.Tap("claim"), play.KillAndRestart(); },
        [](Break&) { WindowController::ShowDialogAsync(WindowType::SettingPopup, WindowShowType::REPLACE_CURRENT); },
    };
    for (const auto& cutShort : cases) {
        Break play;
        play.StayAway(301);
        ASSERT_TRUE(play.AwaitReward());
        play.Wait(0.6);
        cutShort(play);
        play.Wait(2);
        // The balance is read after another restart, so a reward paid again on starting up would
        // show as 800.
        play.Restart();
        play.Wait(0.5);
        EXPECT_EQ(play.Cash(), 400);
        EXPECT_EQ(Revenue::GetTotalRevenue(), 400);
    }
}

TEST(AdBreak, ItsRewardWaitsAcrossAQuitOrAKillUntilItIsClaimed) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed);
        Break play;
        play.StayAway(301);
        ASSERT_TRUE(play.AwaitReward());
        // Nothing was claimed, so the next start has to offer the same 400 again, without a new
        // break.
        killed ? play.KillAndRestart() : play.Restart();
        ASSERT_TRUE(play.AwaitReward());
        play.Wait(0.6);
        EXPECT_TRUE(play.Sees("400$"));
        play.Tap("claim");
        play.Wait(2);
        // Once claimed, the reward is not offered at a further start.
        play.Restart();
        play.Wait(1);
        EXPECT_FALSE(WindowController::IsDialogShowing(WindowType::InterstitialRewardPopup));
        EXPECT_EQ(play.Cash(), 400);
        EXPECT_EQ(Revenue::GetTotalRevenue(), 400);
    }
}

TEST(AdBreak, AnUnclaimedRewardThatNoBreakPaysIsSetAsideAndTheLastBreaksIsOffered) {
    // The breaks counted so far, the unclaimed reward found in the store, and the sum that the
    // window then offers, with 0 for no window.
    struct Case {
        int breaks, stored, offered;
    };
    // One break pays 400, so a stored 400 is taken as it is. After two breaks the last one paid
    // 450, which replaces 999999. A negative sum gives way to 400, and without any break the
    // stored 400 is dropped.
    for (const auto& [breaks, stored, offered] : {Case{1, 400, 400}, {2, 999999, 450}, {1, -5, 400}, {0, 400, 0}}) {
        SCOPED_TRACE(stored);
        Play play{{.cash = 0, .store = {{"adsCounter", breaks}, {"AdBreakReward", stored}}}};
        play.Wait(0.6);
        // A notice is logged only when the stored sum was not the one offered, and the restart
        // below finds nothing left to report.
        EXPECT_EQ(Log::NoticeCount(), stored == offered ? 0 : 1);
        ASSERT_EQ(WindowController::IsDialogShowing(WindowType::InterstitialRewardPopup), offered > 0);
        if (offered > 0) {
            EXPECT_TRUE(play.Sees(std::to_string(offered) + "$"));
            play.Tap("claim");
            play.Wait(2);
        }
        play.Restart();
        play.Wait(0.6);
        EXPECT_EQ(play.Cash(), offered);
        EXPECT_FALSE(Store::Has("AdBreakReward"));
        EXPECT_EQ(Log::NoticeCount(), 0);
    }
}

// Once the day's play time is over the game stands still; a break's reward window that opens or is up then still grows
// in real time, and each of the two claims pays once.
TEST(AdBreak, ItsRewardGrowsWhileTheDayStandsStillAndEachClaimPaysOnce) {
    const Store::Entries overDay{{"PlayTime", 2400.0f},
                                 {"FirstTimeDailyTut", std::string("false")},
                                 {"FirstTime", std::string("false")},
                                 {"DailyReward", std::string("true")},
                                 {"adsCounter", 1},
                                 {"AdBreakReward", 400}};
    // Six seconds of play remain, so that the break's window is up when the day ends.
    const Store::Entries runsOut{{"PlayTime", 2400.0f - 6}, {"FirstTimeDailyTut", std::string("false")}};
    for (const bool startsOver : {true, false}) {
        SCOPED_TRACE(startsOver ? "a start in a day that is over" : "a break whose window is up as the day ends");
        Play play{{.cash = 0, .store = startsOver ? overDay : runsOut}};
        if (!startsOver) {
            play.Wait(0.5);
            play.Pause(), play.Wait(301), play.Resume();
        }
        ASSERT_TRUE(
            play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::InterstitialRewardPopup); }));
        ASSERT_TRUE(play.RunUntil([] { return Time::Scale() == 0; }, 10));
        play.Wait(0.6);
        EXPECT_EQ(play.Find("InterstitialRewardPopup/panel").LocalScale().x, 1) << "its card grows all the same";

        // The number of calendars decides which claim button has to be tapped: with two open, the
        // one in the second.
        int calendars = 0;
        for (const Ref<Window>& window : WindowController::Dialogs()) {
            calendars += window->Type() == WindowType::DailyRewardsPopup;
        }
        ASSERT_EQ(calendars, startsOver ? 2 : 1) << "the office's start opens one of its own when the day is over";
        play.Tap(calendars == 2 ? "DailyRewardsPopup[2]/panel/body/claim" : "DailyRewardsPopup/panel/body/claim");
        // A claim has to close every open calendar, while the clock still stands because the rest
        // is not over.
        ASSERT_TRUE(play.RunUntil(
            [] { return Time::Scale() == 0 && !WindowController::IsDialogShowing(WindowType::DailyRewardsPopup); }, 2));
        play.Wait(3);
        // The skip button plays an advert, or without one takes a second press.
        for (int press = 0; press < 2 && play.Find("rest/card/skip").IsActiveInHierarchy(); ++press) {
            play.Tap("rest/card/skip");
            play.Wait(4);
        }
        // The break's reward is claimed only after the game runs again.
        ASSERT_TRUE(play.RunUntil([] { return Time::Scale() > 0; }, 2));
        play.Wait(0.6);
        play.Tap("InterstitialRewardPopup/claim");
        play.Wait(2);
        EXPECT_FALSE(WindowController::IsDialogShowing(WindowType::InterstitialRewardPopup));
        play.Restart();
        play.Wait(1);
        // 400 come from the break and 300 from the calendar.
        EXPECT_EQ(play.Cash(), 400 + 300) << "each claim pays once";
        EXPECT_EQ(Revenue::GetTotalRevenue(), 400 + 300);
        EXPECT_FALSE(WindowController::IsDialogShowing(WindowType::InterstitialRewardPopup));
    }
}

TEST(AdBreak, NoneFollowsUntilAMinuteAfterTheLastRewardIsClaimed) {
    Break play;
    play.StayAway(301);
    ASSERT_TRUE(play.AwaitReward());
    // More than three times the usual wait, but as long as the reward is unclaimed no new
    // countdown starts.
    play.StayAway(1000);
    play.Wait(0.6);
    EXPECT_FALSE(play.CountsDown());
    play.Tap("claim");
    // Counted from the claim, 58 seconds are too few and 61 are enough.
    play.StayAway(58);
    EXPECT_FALSE(play.CountsDown());
    play.StayAway(3);
    EXPECT_TRUE(play.CountsDown());
}

TEST(AdBreak, AFingerLiftedDuringItsAdvertLetsGoOfTheStick) {
    Break play;
    play.StayAway(301);
    play.Press({270, 700});
    play.Move({330, 700});
    // The finger is lifted while the game is suspended for the advert. If that release were lost,
    // the stick would go on pointing right.
    ASSERT_TRUE(play.RunUntil([] { return Runtime::Current().Suspended(); }));
    play.Release();
    ASSERT_TRUE(play.AwaitReward());
    EXPECT_EQ(Scenes::Find<Joystick>()->Direction(), Vec2(0));
}

TEST(AdBreak, AGiftThatItInterruptsIsStillPaidAndCloses) {
    Break play;
    // The gift opens before the break is due, so the countdown runs while its window is up.
    WindowHelper::ShowBossRewardPopup(WindowShowType::OVER_CURRENT, BossRewardType::StartedReward);
    play.StayAway(301);
    // Just short of the three seconds of the countdown, so the gift is claimed right before the
    // advert starts.
    play.Wait(2.8);
    play.Tap("BossRewardPopup/claim");
    ASSERT_TRUE(play.AwaitReward());
    play.Wait(2);
    play.Tap("InterstitialRewardPopup/claim");
    EXPECT_TRUE(play.RunUntil([] { return !WindowController::IsDialogShowing(); }));
    // The break alone pays 400, so anything above that is the gift.
    EXPECT_GT(play.Cash(), 400);
}

TEST(AdBreak, AnotherAdvertPutsItOffOnlyWhenItIsNear) {
    // After 150 seconds the break is 150 away, and the advert uses up about 4 of them, leaving
    // 146. At 280 it was only 20 away and moves to a minute after the advert, as does the one
    // already due at 301.
    for (const auto& [watchedAfter, dueAfter] : {std::pair(150, 146), {280, 60}, {301, 60}}) {
        SCOPED_TRACE(watchedAfter);
        Break play;
        play.StayAway(watchedAfter);
        // At 301 the break would begin by itself, so the flag holds it back until the other advert
        // has been watched.
        if (watchedAfter > 300) CurrentOffice()._DontShowInterstatial = true;
        play.WatchAnAdvert();
        CurrentOffice()._DontShowInterstatial = false;
        play.StayAway(dueAfter - 2);
        // The two checks lie 2 seconds before and 1 second after the expected moment.
        EXPECT_FALSE(play.CountsDown());
        play.StayAway(3);
        EXPECT_TRUE(play.CountsDown());
    }
}

TEST(AdBreak, WaitsForATutorialAndEndsWhenAdvertsAreRemoved) {
    Break play;
    CurrentOffice()._DontShowInterstatial = true;
    play.StayAway(400);
    EXPECT_FALSE(play.CountsDown());
    CurrentOffice()._DontShowInterstatial = false;
    // The break was held back and not dropped: the 400 seconds still count, and it starts within a
    // second of the flag being cleared.
    play.Wait(1);
    ASSERT_TRUE(play.CountsDown());

    // Sent while the countdown is running, so it has to stop a break that has begun, not only
    // later ones.
    Simulation::Schedule<AdsRemoveEvent>();
    play.Frames(2);
    EXPECT_FALSE(play.CountsDown());
    EXPECT_FALSE(play.AwaitReward());
}

TEST(AdBreak, WaitsForTheEndOfAGuidedMissionAndIsCalledOffWhenOneBegins) {
    Break play{"DeliverPapers1"};
    play.StayAway(301);
    ASSERT_TRUE(play.CountsDown());
    EndMissionEvent::Raise(MissionID::DeliverPapers1); // The hire of the first helper, which is guided, comes next.
    play.Wait(1);
    EXPECT_FALSE(play.CountsDown());
    EXPECT_FALSE(play.AwaitReward());
    // A further 400 seconds bring no countdown while the guided mission lasts.
    play.StayAway(400);
    EXPECT_FALSE(play.CountsDown());

    // The end of the guided mission releases the break without any more waiting.
    EndMissionEvent::Raise(MissionID::HireHelper);
    EXPECT_TRUE(play.AwaitReward());
}

TEST(AdBreak, WaitsWhileTheBossLeadsThePlayerToTheBookHall) {
    Break play{"ComeBossBookzone"};
    ASSERT_TRUE(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::BossPopup); }, 20));
    play.Wait(1);
    // Starts the walk to the hall. The 301 seconds that follow would otherwise bring a break.
    play.Tap("follow");
    play.Wait(1);
    play.StayAway(301);
    EXPECT_FALSE(play.CountsDown());
    // The walk is over when this mission becomes the current one, and the overdue break then
    // follows within 2 seconds.
    ASSERT_TRUE(
        play.RunUntil([] { return MissionCreator::Instance()->IsCurrent(MissionID::UnlockPrinterInBookzone); }, 20));
    EXPECT_TRUE(play.RunUntil([&] { return play.CountsDown(); }, 2));
}

TEST(AdBreak, AFailedOneBlocksTheNextAndOnlyARequestedNoticeShows) {
    // With this setting no advert can be had, so the break ends without a reward window.
    Break play{{{"ads.noFill", true}}};
    play.StayAway(301);
    EXPECT_FALSE(play.AwaitReward());
    play.StayAway(400);
    EXPECT_FALSE(play.CountsDown());

    // The silent error comes first, because a notice left over from the other one would hide a
    // mistake here.
    for (const bool asked : {false, true}) {
        Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = asked;
        play.Frames(2);
        EXPECT_EQ(bool(Scenes::Find<AdsNotReadyPopUp>()), asked);
    }
}

} // namespace
} // namespace Quillmont
