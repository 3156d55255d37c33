/*
 * Plays through the daily cycle: play time runs up to an allowance, the reward window freezes the
 * game, a claim pays and starts a rest, and a skip or midnight begins the next day. Tests enter
 * the cycle at a chosen point by filling the store before the start, then read the result from
 * PlayerprefManager, the windows and the clock. Waiting goes on while the game is frozen, so
 * Time::Scale() and Time::Now() tell whether game time itself runs. Where the way a day ended
 * matters, the analytics records tell it.
 */
#include <gmock/gmock.h>

#include "content/windows/DayWindows.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/day/DailyRewards.h"
#include "game/day/DayController.h"
#include "game/kernel/MissionID.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/player/PlayerMovementController.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/windows/WindowController.h"
#include "play/bot/Bot.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// Seconds of play in one day, 40 minutes. It has to agree with the game's own limit, or the stores
// built from it would start at the wrong distance from the end of the day.
constexpr float kAllowance = 2400;
constexpr int64_t kTenInTheMorning = 1799143200; ///< 2027-01-05 10:00, the driver's clock.
// 14 hours after ten in the morning, so 2027-01-06 00:00, the end of the driver's first day.
constexpr int64_t kMidnight = kTenInTheMorning + 14 * 3600;
constexpr int kDayOneCash = 300;

/// A day that runs out in a few seconds, past the first-time grace.
Store::Entries NearlyPlayed(float left = 3) {
    return {{"PlayTime", kAllowance - left}, {"FirstTimeDailyTut", std::string("false")}};
}

/// Claimed, resting since `since`.
Store::Entries Resting(const std::string& since) {
    return {{"PlayTime", kAllowance},
            {"FirstTimeDailyTut", std::string("false")},
            {"hasClaimedDailyReward", 1},
            {"Resting", 1},
            {"GameplayTimerStopped", 1},
            {"LastPlayDate", since},
            {"days", 2}};
}

bool DailyWindowShows() {
    return WindowController::IsDialogShowing(WindowType::DailyRewardsPopup);
}

// Each condition guards the next: the controller may be absent, and its popup is touched only once
// it has been generated. A popup below a hidden parent does not count as resting.
bool Rests() {
    const Ref<DayController>& day = DayController::instance();
    return day && day->isRestPopUpGenerated && day->DayFinisherPopup->Self().IsActiveInHierarchy();
}

// Has none of the guards of Rests(), so call it only while that returns true.
std::string RestTimer() {
    return DayController::instance()->DayFinisherPopup->timer->GetText();
}

TEST(Day, WritesARestAsHoursMinutesAndSecondsUntilTheNextMidnight) {
    // 3725 is 3600 + 2 * 60 + 5, hence 1:02:05. Fractions are cut off, not rounded, so 59.9 stays
    // at 59 seconds, and a negative rest reads as zero.
    for (const auto& [seconds, text] : {std::pair(3725.0f, "1:02:05"),
                                        {59.9f, "0:00:59"},
                                        {0.0f, "0:00:00"},
                                        {-12.0f, "0:00:00"},
                                        {86399.0f, "23:59:59"}}) {
        EXPECT_EQ(DateTimeFromPhone::GetReadableTime(seconds), text) << seconds;
    }
    // Midnight itself belongs to the new day, so a full 86400 seconds are left then and not 0. One
    // second earlier 1 is left, and at ten o'clock 14 * 3600 = 50400.
    for (const auto& [clock, left] :
         {std::pair(kMidnight, 86400.0f), {kMidnight - 1, 1.0f}, {kTenInTheMorning, 50400.0f}}) {
        EXPECT_EQ(DayTimeData::GetSecondsLeftTillMidnight({double(clock)}), left) << clock;
    }
}

TEST(Day, TheIntroAndTheLoadingScreenCountNoPlayTime) {
    // Starting from 100 shows both kinds of change: counted time would raise the value, and a
    // reset would bring it down to 0.
    Play play{{.mission = "", .store = {{"PlayTime", 100.0f}}, .scene = ""}};
    play.Wait(3);
    ASSERT_EQ(Scenes::CurrentName(), "IntroLevel");
    EXPECT_EQ(PlayerprefManager::GetPlayTime(), 100);
    ASSERT_TRUE(play.RunUntil([] { return Scenes::CurrentName() == "Loading"; }, 10));
    play.Wait(3);
    EXPECT_EQ(PlayerprefManager::GetPlayTime(), 100);
}

TEST(Day, ARestWhoseMidnightHasPassedEndsAtAStartThroughTheLoadingScreen) {
    // This rest's midnight passed ten hours before the driver's clock starts.
    Play play{{.mission = "", .store = Resting("2027-01-04 20:00:00"), .scene = ""}};
    ASSERT_TRUE(play.RunUntil([] { return Scenes::CurrentName() == "Office1"; }, 60));
    play.Wait(1);
    EXPECT_FALSE(Rests());
    EXPECT_EQ(PlayerprefManager::GetStateOfResting(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    std::vector<std::string> names;
    // The names tell how the rest went: the first one checked stands for an end by elapsed time,
    // the second for a popup shown at a start.
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) names.push_back(record.name);
    EXPECT_THAT(names, testing::Contains("RestTime:NextDayWithSpendTime"));
    EXPECT_THAT(names, testing::Not(testing::Contains("RestTime:ShowPopup_NextTime"))) << "the ended rest never shows";
}

TEST(Day, WhenThePlayTimeRunsOutTheGameStandsStillUntilTheRewardIsClaimedAndTheRestSkipped) {
    Play play{{.store = NearlyPlayed()}};
    play.Wait(1.5);
    EXPECT_EQ(Time::Scale(), 1);
    // 2397 seconds were stored and 1.5 have passed, of which one whole second is counted: 2398.
    EXPECT_EQ(PlayerprefManager::GetPlayTime(), kAllowance - 2) << "whole seconds of play";
    ASSERT_TRUE(play.RunUntil(DailyWindowShows, 5));
    play.Wait(0.5);
    // Read half a second after the window appears, when the freeze has set in. The next two
    // seconds of waiting must leave it exactly as it is.
    const double frozenAt = Time::Now();
    play.Wait(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Time::Now(), frozenAt) << "game time stands";
    EXPECT_EQ(PlayerprefManager::GetPlayTime(), kAllowance);
    EXPECT_FALSE(play.Find("DailyRewardsPopup/close").IsActiveInHierarchy()) << "the forced window has no way out";
    EXPECT_EQ(play.TextOf("buttons/daily/ready"), "Ready");

    play.Tap("claim");
    ASSERT_TRUE(play.RunUntil(Rests, 1));
    EXPECT_EQ(PlayerprefManager::GetDays(), 2);
    EXPECT_EQ(PlayerprefManager::GetStateOfResting(), 1);
    play.Wait(3);
    EXPECT_FALSE(DailyWindowShows()) << "claiming closed it";
    // The scale is 0 all this while, so a grant that ran on game time would never finish.
    EXPECT_EQ(play.Cash(), kDayOneCash) << "paid in full in real time, behind the rest";
    // The rest began a few seconds after 10:00, which leaves just under 14 hours. The seconds are
    // not compared, as they depend on how long the steps before took.
    EXPECT_THAT(RestTimer(), testing::StartsWith("13:59:")) << "until midnight";
    EXPECT_EQ(play.TextOf("rest/card/day/number"), "2") << "after the clouds, the new day";

    play.Tap("rest/card/skip");
    ASSERT_TRUE(play.RunUntil([] { return !Rests(); }, 10));
    play.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(Time::Now(), frozenAt);
    // The new day counts from zero, but some of the wait above is already played time, so this is
    // a bound and not an exact value.
    EXPECT_LT(PlayerprefManager::GetPlayTime(), 5);
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
    EXPECT_FALSE(play.Find("buttons/daily/ready").IsActiveInHierarchy()) << "a new day is not ready";
    EXPECT_EQ(play.TextOf("buttons/daily/dayPill"), "DAY 2") << "and the status shows it";
    EXPECT_EQ(play.Cash(), kDayOneCash);
}

// With no advert to show, the first press keeps the rest and the second ends it. The count is never reset, so the
// next rest ends at its first press.
TEST(Day, WithNoAdvertTheSecondPressOnTheSkipButtonStartsTheNextDay) {
    Play play{{.store = NearlyPlayed(1), .settings = {{"ads.noFill", true}}}};
    // The first round needs two presses to end its rest and the second round one. Both play in the
    // same session, because the count has to carry over.
    for (const int presses : {2, 1}) {
        SCOPED_TRACE(presses);
        ASSERT_TRUE(play.RunUntil(DailyWindowShows, 5));
        play.Wait(0.5);
        play.Tap("claim");
        ASSERT_TRUE(play.RunUntil(Rests, 1));
        play.Wait(3);
        // Drops what was recorded up to here, so the names read below come from this round's
        // presses.
        AnalyticsRecords::Take();
        for (int press = 1; press < presses; ++press) {
            play.Tap("rest/card/skip");
            play.Wait(1);
            EXPECT_TRUE(Rests());
            EXPECT_EQ(Time::Scale(), 0);
        }
        play.Tap("rest/card/skip");
        play.Wait(1);
        EXPECT_FALSE(Rests());
        EXPECT_EQ(Time::Scale(), 1);
        std::vector<std::string> names;
        for (const AnalyticsRecord& record : AnalyticsRecords::Take()) names.push_back(record.name);
        EXPECT_THAT(names, testing::Contains("RestTime:NextDayWithClick3Times"));
        // Moves the new day to one second before its end, so the next round reaches its window
        // without playing 40 minutes.
        DayController::instance()->_dayTimeData->PlayTimeCurrentDec = kAllowance - 1;
    }
    // Two rounds, two claims: from day 1 to day 3.
    EXPECT_EQ(PlayerprefManager::GetDays(), 3);
}

TEST(Day, TheFirstTimeTheGameRunsOnUntilTheCalendarIsOpenedFromTheHud) {
    // The tutorial flag is left out of this store on purpose, which is what keeps the window from
    // being forced.
    Play play{{.store = {{"PlayTime", kAllowance - 1}}}};
    play.Wait(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(PlayerprefManager::GetPlayTime(), kAllowance) << "the counter stops at the allowance";
    ASSERT_TRUE(play.Find("dailyIntroduction").IsActiveInHierarchy());
    play.Tap("dailyIntroduction/card/open");
    play.Wait(1);
    EXPECT_EQ(PlayerprefManager::GetFirstTimeDailyTut(), "false");
    EXPECT_FALSE(play.Find("dailyIntroduction").IsActiveInHierarchy());
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(DailyWindowShows());

    // The calendar that the player opened lies under the day's own; the claim and the rest take both away, or the
    // first would show the claimed day as today's once the rest is over.
    play.Tap("DailyRewardsPopup[2]/panel/body/claim");
    ASSERT_TRUE(play.RunUntil(Rests, 1));
    play.Wait(1);
    // Goes through the whole list of dialogs, so a calendar left below another window is found
    // too.
    for (const Ref<Window>& window : WindowController::Dialogs()) {
        EXPECT_NE(window->Type(), WindowType::DailyRewardsPopup);
    }
    EXPECT_EQ(PlayerprefManager::GetDays(), 2);
}

TEST(Day, AForcedWindowThatSomethingElseClosesBeforeTheClaimComesBack) {
    Play play{{.store = NearlyPlayed(1)}};
    ASSERT_TRUE(play.RunUntil(DailyWindowShows, 5));
    play.Wait(0.5);
    WindowController::CloseDialog(WindowType::DailyRewardsPopup);
    // The window must be seen to close first; otherwise the next line would be met by the old one
    // and prove nothing.
    ASSERT_TRUE(play.RunUntil([] { return !DailyWindowShows(); }, 1));
    ASSERT_TRUE(play.RunUntil(DailyWindowShows, 1)) << "or the frozen day would have no way on";
    play.Wait(0.5);
    play.Tap("claim");
    EXPECT_TRUE(play.RunUntil(Rests, 1));
}

// Whatever ends the window or the game while a claim's icons fly, the day is paid once, in full. Day 7 gives two
// currencies, one after the other.
TEST(Day, AClaimPaysInFullOnceWhenTheGameIsKilledDuringItsGrant) {
    // The kill comes between 1 and 200 frames after the press, so that it can fall before, between
    // and after the two payments.
    for (const int frames : {1, 30, 59, 61, 100, 121, 150, 200}) {
        SCOPED_TRACE(frames);
        Store::Entries store = NearlyPlayed(1);
        store["days"] = 7;
        Play play{{.store = store}};
        ASSERT_TRUE(play.RunUntil(DailyWindowShows, 5));
        play.Wait(0.5);
        play.Tap("claim");
        play.Frames(frames);
        play.KillAndRestart();
        play.Wait(1);
        EXPECT_EQ(play.Cash(), 1000);
        EXPECT_EQ(play.Gems(), 5);
        EXPECT_EQ(PlayerprefManager::GetDays(), 8);
        EXPECT_TRUE(Rests()) << "claimed, so it rests again at once";
        // Looks at the balances a second time, to catch a grant that is resumed late and pays on
        // top of the first.
        play.Wait(3);
        EXPECT_EQ(play.Cash(), 1000);
        EXPECT_EQ(play.Gems(), 5);
    }
}

TEST(Day, APressWhileAnEarlyGrantRunsPaysNothingMore) {
    // The tickets count the grants: 3 become 2 with the first press, stay at 2 through the press
    // during the grant, and become 1 with the press after it.
    Play play{{.tickets = 3}};
    play.Wait(1);
    play.Tap("buttons/daily");
    ASSERT_TRUE(play.RunUntil(DailyWindowShows, 2));
    play.Wait(1);
    play.Tap("early/next/ticket");
    // The grant outlives the window: one opened anew meanwhile has its buttons back.
    play.Tap("DailyRewardsPopup/panel/close");
    ASSERT_TRUE(play.RunUntil([] { return !DailyWindowShows(); }, 1));
    play.Tap("buttons/daily");
    ASSERT_TRUE(play.RunUntil(DailyWindowShows, 1));
    // Long enough for the reopened window to take a press, short enough for the first grant to be
    // still running.
    play.Frames(20);
    play.Tap("early/next/ticket");
    play.Wait(3);
    EXPECT_EQ(play.Tickets(), 2);
    EXPECT_EQ(PlayerprefManager::GetDays(), 2);
    EXPECT_EQ(play.Cash(), kDayOneCash);
    EXPECT_EQ(PlayerprefManager::HasClaimedDailyReward(), 0) << "an early grant leaves the day's own claim";
    play.Tap("early/next/ticket");
    play.Wait(3);
    EXPECT_EQ(play.Tickets(), 1) << "once it has paid, the next day can be taken";
    EXPECT_EQ(PlayerprefManager::GetDays(), 3);
}

TEST(Day, OnceTheStarterRewardIsTakenEveryOfficeStartOffersTheNextDayForAnAdvert) {
    Play play{{.store = {{"FirstTime", std::string("false")}}}};
    play.Wait(1);
    EXPECT_FALSE(DailyWindowShows()) << "this start only learns that the starter reward is taken";
    play.Restart();
    play.Wait(1);
    ASSERT_TRUE(DailyWindowShows());
    EXPECT_TRUE(play.Find("DailyRewardsPopup/panel/close").IsActiveInHierarchy());
    AnalyticsRecords::Take();
    play.Tap("early/next/advert");
    // Has to cover both the advert and the payment that follows it.
    play.Wait(6);
    EXPECT_EQ(play.Cash(), kDayOneCash);
    EXPECT_EQ(PlayerprefManager::GetDays(), 2);
    std::vector<std::string> names;
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) names.push_back(record.name);
    EXPECT_THAT(names, testing::Contains("GetDailyReward:Day 1:Ad"));
    play.Restart();
    play.Wait(1);
    EXPECT_TRUE(DailyWindowShows()) << "and again at the next start";
}

TEST(Day, AShortDayKeepsItsPlayTimeAcrossStartsAfterARestHasEnded) {
    // That rest's midnight began the 4th, 34 hours before the driver's clock starts. If the old
    // date still counted after the rest, every later start would see a midnight gone by and clear
    // the play time.
    Play play{{.store = Resting("2027-01-03 21:00:00")}};
    play.Wait(1);
    EXPECT_FALSE(Rests()) << "its midnight has passed";
    EXPECT_EQ(PlayerprefManager::GetStateOfResting(), 0);
    play.Wait(20);
    play.Restart();
    play.Wait(1);
    EXPECT_GE(PlayerprefManager::GetPlayTime(), 20) << "the old rest's midnight does not wipe the new day";
    EXPECT_EQ(Time::Scale(), 1);
}

// A rest skipped before its midnight starts a day that still ends at that midnight: the first start after it begins
// the next day afresh.
TEST(Day, ADayStartedBySkippingTheRestEndsAtTheRestsMidnight) {
    // The rest began an hour before the driver's clock starts, so its midnight is still 14 hours
    // ahead.
    Play play{{.store = Resting("2027-01-05 09:00:00")}};
    ASSERT_TRUE(play.RunUntil(Rests, 1));
    play.Tap("rest/card/skip");
    ASSERT_TRUE(play.RunUntil([] { return !Rests(); }, 10));
    // A second more than the 20 checked below, as a margin for play time being counted in whole
    // seconds.
    play.Wait(21);
    play.Restart();
    play.Wait(1);
    EXPECT_GE(PlayerprefManager::GetPlayTime(), 20) << "the same night";
    play.Pause();
    // The 14 hours pass while the game is paused, so they add no play time. Some seconds had
    // already gone by since ten o'clock, so the clock ends up a little past midnight.
    play.Wait(kMidnight - kTenInTheMorning);
    play.Resume();
    play.Restart();
    play.Wait(1);
    EXPECT_LT(PlayerprefManager::GetPlayTime(), 2) << "the next morning";
    play.Wait(21);
    play.Restart();
    play.Wait(1);
    // Guards against a reset at each start once midnight has passed: it must happen once, and the
    // new day must then keep what it counts.
    EXPECT_GE(PlayerprefManager::GetPlayTime(), 20) << "and that day keeps its play time across starts";
}

TEST(Day, TheOpenRestViewStartsTheNewDayAtMidnightAndNeverCountsBelowZero) {
    // Four seconds before midnight, so the open rest view lives through the change of day.
    Play play{{.store = Resting("2027-01-05 22:30:00"), .runtime = {.wallClock = kMidnight - 4}}};
    ASSERT_TRUE(play.RunUntil(Rests, 1)) << "a start inside the rest shows it again";
    std::vector<std::string> shown;
    // Rests() is asked before each reading because the timer may be read only then. At most 20
    // readings, half a second apart, let the loop end after 10 seconds even if the rest does not.
    while (Rests() && shown.size() < 20) {
        shown.push_back(RestTimer());
        play.Wait(0.5);
    }
    EXPECT_FALSE(Rests());
    // A minus sign anywhere in a reading means that the timer ran past zero.
    EXPECT_THAT(shown, testing::Not(testing::Contains(testing::HasSubstr("-"))));
    play.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(PlayerprefManager::GetPlayTime(), 2);
}

/// The three days as the panel shows them, "-" for one that it hides; yesterday's is marked done.
std::string ThreeDays(const NewDailyRewardPopup& panel) {
    std::string days;
    for (const Ref<DailyRewardSlot>& slot : panel.slots) {
        // An empty text marks the first slot, which works because a hidden slot also adds a
        // character.
        if (!days.empty()) days += " | ";
        if (!slot->Self().IsActive()) {
            days += "-";
            continue;
        }
        days += slot->dayText->GetText() + (slot->redLine->IsActive() ? " done" : "");
    }
    return days;
}

TEST(Day, TheThreeDayPanelShowsTheDaysAroundTodayAndGivesTodaysForAnAdvert) {
    // The ends of the calendar: day 1 has no yesterday and day 30 has no tomorrow, so one slot is
    // hidden in each case, while day 15 fills all three.
    for (const auto& [day, shown] :
         {std::pair(1, "- | Day1 | Day2"), {15, "Day14 done | Day15 | Day16"}, {30, "Day29 done | Day30 | -"}}) {
        Play play{{.store = {{"days", day}}}};
        auto& panel = Instantiate({"threeDays", BuildThreeDayPanel}).Get<NewDailyRewardPopup>();
        play.Frames(2);
        EXPECT_EQ(ThreeDays(panel), shown) << day;
    }

    // Day 7 gives cash and then gems.
    Play play{{.store = {{"days", 7}}}};
    auto& panel = Instantiate({"threeDays", BuildThreeDayPanel}).Get<NewDailyRewardPopup>();
    play.Frames(2);
    AnalyticsRecords::Take();
    play.Tap("threeDays/card/advert");
    // Leaves time for the advert and for the two currencies, which are paid one after the other.
    play.Wait(8);
    EXPECT_EQ(play.Cash(), 1000);
    EXPECT_EQ(play.Gems(), 5);
    EXPECT_EQ(PlayerprefManager::GetDays(), 8);
    EXPECT_EQ(PlayerprefManager::HasClaimedDailyReward(), 0) << "the day's own claim is left";
    // The open panel moves on by itself, without being built again: day 7 has slid into
    // yesterday's slot.
    EXPECT_EQ(ThreeDays(panel), "Day7 done | Day8 | Day9");
    std::vector<std::string> names;
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) names.push_back(record.name);
    EXPECT_THAT(names, testing::Contains("GetDailyReward:Day 7:Ad"));
}

/// Stands for the map: a scene with no player, whose bus is ticked.
class BusTicker final : public Component {
    void OnUpdate() override { Simulation::Tick(); }
};

TEST(Day, EndingARestWhereThereIsNoPlayerLetsNobodyGo) {
    // Declared before the driver so that it is destroyed after it, and the folder exists for as
    // long as the game uses it.
    TemporaryFolder folder;
    Driver play{
        {.store = Resting("2027-01-05 09:00:00"), .scene = "Rooftop", .runtime = {.dataFolder = folder.Path()}}};
    // The scene must be known before Start(), which opens it by name.
    Scenes::Register("Rooftop", [](Object& root) { root.AddChild("bus").Add<BusTicker>(); });
    play.Start();
    ASSERT_TRUE(play.RunUntil(Rests, 2)) << "the rest goes with the player";
    int letGo = 0;
    // Counts each time that input is given back to a player. The rest ends here as it does in the
    // office, but the count must stay at 0.
    EnablePlayerInput::OnExecute().Add(*DayController::instance(), [&] { ++letGo; });
    play.Tap("rest/card/skip");
    ASSERT_TRUE(play.RunUntil([] { return !Rests(); }, 10));
    play.Wait(1);
    EXPECT_EQ(letGo, 0);
    EXPECT_EQ(play.ErrorCount(), 0);
}

TEST(Day, TheBotPlaysOnThroughAFreezeAndAMidnight) {
    for (const uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        // The allowance ends after 20 seconds of play and midnight comes 40 seconds after the
        // start, so the freeze is due first and the change of day follows soon after.
        Play play{{.mission = "", .store = NearlyPlayed(20), .runtime = {.seed = seed, .wallClock = kMidnight - 40}}};
        Bot bot(play);
        ASSERT_TRUE(bot.PlayUntil(MissionID::FreeSkate, 600));
        EXPECT_EQ(Time::Scale(), 1);
        // One claim in the whole run: midnight must not advance the day a second time.
        EXPECT_EQ(PlayerprefManager::GetDays(), 2) << "the day was claimed";
        EXPECT_EQ(PlayerprefManager::GetStateOfResting(), 0);
        EXPECT_LT(PlayerprefManager::GetPlayTime(), kAllowance);
    }
}

} // namespace
} // namespace Quillmont
