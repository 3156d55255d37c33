/*
 * Runs the advert flow against a local mediation whose switches make loading, display or start-up
 * fail. Start applies the settings and brings up the services, Request asks for a rewarded video
 * and notes in answers which callback ran, and DirectEvents takes the analytics records for
 * comparison. Taking the records also uses them up, so each check covers what happened since the
 * one before. The last test stands apart: it has its own runtime with logging on, and searches the
 * log and the record file for texts that must not get there.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/Services.h"
#include "engine/core/Data.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "game/Quillmont.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "packages/ads/AdEventListener.h"
#include "packages/ads/AdsController.h"
#include "packages/ads/LocalAdMediation.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/services/DeviceServices.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Advert : public testing::Test {
protected:
    // The overrides come before StartServices so that the very first load already meets them, as
    // with ads.noFill. The five frames let that load happen, and its records are then thrown away
    // so that a test compares only its own events.
    void Start(const Settings::Overrides& settings = {}) {
        for (const auto& [key, value] : settings) Settings::Override(key, value);
        StartServices();
        runtime.Frames(5);
        AnalyticsRecords::Take();
    }

    void Request(const std::string& name) {
        // The callbacks copy name, because they can run long after Request has returned and a
        // reference would dangle.
        AdsController::ShowRewardVideo([=, this] { answers.push_back(name + " paid"); },
                                       [=, this] { answers.push_back(name + " failed"); }, name);
    }

    // The runtime's wait goes on while an advert holds the game clock still, so the advert can
    // reach its end; the extra 0.2 s leaves room for the closing.
    void WatchToTheEnd() { runtime.Wait(Local().switches.length + 0.2); }
    // Needs started services with the local mediation in use; the cast to a reference throws
    // std::bad_cast for any other kind.
    static LocalAdMediation& Local() { return dynamic_cast<LocalAdMediation&>(AdMediation::Current()); }

    static std::vector<std::string> DirectEvents() {
        std::vector<std::string> names;
        for (const AnalyticsRecord& record : AnalyticsRecords::Take()) {
            if (record.sink == "events") names.push_back(record.name);
        }
        return names;
    }

    std::vector<std::string> answers;
    // Declared after answers and so destroyed before it: the callbacks write to answers.
    TestRuntime runtime;
};

TEST_F(Advert, SuspendsTheGamePaysOnceAndReloads) {
    Start();
    // A second start must not register the handlers again, or the single advert below would pay
    // and report twice.
    StartServices();
    Request("Zone");
    runtime.Frames();
    const double shownAt = Time::Now();
    runtime.Wait(2);
    // Two seconds of waiting have not moved the game clock, so the game stands still behind the
    // advert.
    EXPECT_EQ(Time::Now(), shownAt);
    EXPECT_THAT(answers, IsEmpty());

    WatchToTheEnd();
    EXPECT_GT(Time::Now(), shownAt);
    EXPECT_THAT(answers, ElementsAre("Zone paid"));
    EXPECT_TRUE(AdsController::IsRewardAvailable());
    // The order matters: the reward comes before the closing, and the load at the end is why
    // another reward is available.
    EXPECT_THAT(DirectEvents(),
                ElementsAre("LocalRewardAdShowRequestZone", "LocalShowAD_Rw_Zone", "ad_impression",
                            "LocalRewardReceived_Rw", "MaxRequestAD_Rw", "LocalHiddenAD_Rw", "LocalLoadAD_Rw"));
}

TEST_F(Advert, AnInterstitialPaysWhenItClosesAndFailsWhenItCannotBeDisplayed) {
    Start();
    const auto request = [this] {
        AdsController::ShowRewardedInterstetial([this] { answers.push_back("paid"); },
                                                [this] { answers.push_back("failed"); }, "Break");
        WatchToTheEnd();
    };
    request();
    EXPECT_THAT(DirectEvents(),
                ElementsAre("LocalInterstetialAdShowRequestBreak", "LocalShowAD_Int_Break", "ad_impression",
                            "MaxRequestAD_Int", "LocalHiddenAD_Int", "LocalLoadAD_Int"));
    // The advert already loaded now fails to display and its replacement gets no fill. The first
    // request therefore fails at display, and the second because nothing is available.
    Local().switches.displayFails = Local().switches.noFill = true;
    request();
    request();
    EXPECT_THAT(answers, ElementsAre("paid", "failed", "failed"));
    EXPECT_THAT(DirectEvents(),
                testing::IsSupersetOf({"LocalFailedToDisplay_IntDisplayFailed", "LocalInterstetialAdNotAvailableBreak",
                                       "LocalWaterfall InterstetialAdLoadFailed NoFill"}));
}

TEST_F(Advert, ADoubleTapAtTimeScaleZeroKeepsTheFirstReward) {
    Start();
    Time::SetScale(0);
    Request("first");
    Request("second");
    WatchToTheEnd();
    // The second tap is refused at once, while the first advert is still running, so its answer
    // comes first. A time scale of zero must not keep the advert from ending.
    EXPECT_THAT(answers, ElementsAre("second failed", "first paid"));
}

TEST_F(Advert, OneClosedEarlyFailsOnlyWhenTheNextReplacesIt) {
    Start({{"ads.earlyClose", true}});
    Request("closed");
    WatchToTheEnd();
    // An early close gives neither reward nor failure; the request stays open until the next one
    // settles it.
    EXPECT_THAT(answers, IsEmpty());

    Local().switches.displayFails = true;
    Request("broken");
    runtime.Frames(3);
    EXPECT_THAT(answers, ElementsAre("closed failed", "broken failed"));
    EXPECT_TRUE(AdsController::IsRewardAvailable());
}

TEST_F(Advert, ABetterPaidInterstitialIsAskedEvenWhenItIsNotReady) {
    Start({{"ads.interstitialRevenue", 0.02}});
    // Set after Start, so the first interstitial is already loaded but nothing can replace it once
    // shown.
    Local().switches.noFill = true;
    Request("first");
    WatchToTheEnd();
    EXPECT_THAT(DirectEvents(), Contains("LocalHiddenAD_Int"));

    Referable watcher;
    int missed = 0;
    RewardedInterstitialEventListener::Instance().OnRequestToShow.Add(watcher, [&] { ++missed; });
    Request("second");
    // No time passes after the second request, so its failure arrives within the call.
    EXPECT_THAT(answers, ElementsAre("first paid", "second failed"));
    EXPECT_EQ(missed, 1);
}

TEST_F(Advert, FailedLoadsAreRetriedEverMoreSlowly) {
    Start({{"ads.noFill", true}});
    int requests = 0;
    // Each poll uses up the records it reads, so the count is added to requests instead of being
    // taken afresh.
    const auto retried = [&] { return (requests += int(std::ranges::count(DirectEvents(), "MaxRequestAD_Rw"))) > 0; };
    // The delay doubles from 16 to 64 s and then stays there. The limit of 70 s lies just above
    // the longest one.
    for (const double delay : {16, 32, 64, 64}) {
        const double failedAt = Time::Now();
        requests = 0;
        ASSERT_TRUE(runtime.RunUntil(retried, 70));
        EXPECT_NEAR(Time::Now() - failedAt, delay, 0.1);
    }
}

TEST_F(Advert, OneThatLoadsLateIsAnnouncedToTheButtons) {
    Referable watcher;
    int announced = 0;
    // Adds the flag itself, so news that no advert is available counts as 0.
    ADAvailableEvent::OnExecute().Add(watcher, [&](const ADAvailableEvent& news) { announced += news.isADAvalable; });
    Start({{"ads.noFill", true}});
    Simulation::Tick();
    EXPECT_EQ(announced, 0);
    Local().switches.noFill = false;
    // Just past the first retry, which comes 16 s after the failed load.
    runtime.Wait(17);
    Simulation::Tick();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(AdsController::IsRewardAvailable());
}

TEST_F(Advert, FailedStartsAreRetriedWithoutPilingUpHandlers) {
    Start({{"ads.initFails", true}});
    runtime.Wait(11);
    Request("too early");
    Local().switches.initFails = false;
    runtime.Wait(5);
    EXPECT_TRUE(AdsController::IsRewardAvailable());
    // A request made before the start has succeeded is neither paid nor failed.
    EXPECT_THAT(answers, IsEmpty());
    // One handler, however many attempts the start took; one for each attempt would handle every
    // banner several times.
    EXPECT_EQ(Local().bannerLoaded.Count(), 1u);
}

TEST_F(Advert, TheBannerWaitsAndReturnsUnlessAdvertsAreRemoved) {
    Store::SetInt("first_interaction_of_the_game", 1);
    Start();
    const auto shown = [] { return Local().IsBannerShown(); };
    ASSERT_TRUE(runtime.RunUntil(shown, 70));
    EXPECT_NEAR(Time::Now(), 60, 0.2);

    // With false the banner is only hidden for a while and is back within 31 s. With true it stays
    // away, and 100 s is longer than both that pause and the first wait of 60 s.
    AdsController::RemoveAds(false);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(runtime.RunUntil(shown, 31));
    AdsController::RemoveAds(true);
    EXPECT_FALSE(runtime.RunUntil(shown, 100));
}

TEST(AdvertServices, KeepTheirSecretsAndTheirTextsOutOfTheLogAndTheRecords) {
    TestRuntime runtime({.log = true});
    const std::pair<const char*, const char*> secrets[]{
        {"ads.key", "SECRET-mediation-key"},         {"ads.qualityKey", "SECRET-quality-key"},
        {"ads.rewardedUnit", "SECRET-rw-unit"},      {"ads.bannerUnit", "SECRET-banner-unit"},
        {"ads.interstitialUnit", "SECRET-int-unit"}, {"analytics.key", "SECRET-analytics-key"},
    };
    for (const auto& [key, value] : secrets) Settings::Override(key, std::string(value));
    const std::string token = "SECRET-push-token";
    // What a service might send: a line break that forges a log line, and format specifiers.
    const std::string hostile = "net\nproblem: forged {} {:>99999} %s%n";

    // Capturing begins before the services start, so whatever they log while reading their keys is
    // searched too.
    testing::internal::CaptureStderr();
    StartServices();
    runtime.Frames(5);
    // Both callbacks are empty here, and the advert must still run through.
    AdsController::ShowRewardVideo({}, {}, "Zone");
    runtime.Wait(4);
    AdMediation& mediation = AdMediation::Current();
    // Calls the callbacks directly with the text in every string field, as if the service had sent
    // it.
    mediation.Callbacks(AdKind::Interstitial).loaded({hostile, 0.01, hostile, hostile, hostile});
    mediation.bannerLoaded({hostile, 0, hostile, hostile, hostile});
    mediation.bannerFailed({hostile, hostile, hostile});
    Runtime::Get<PushMessaging>().tokenReceived(token);
    Runtime::Get<PushMessaging>().messageReceived(hostile);
    runtime.Frames(2);
    const std::string log = testing::internal::GetCapturedStderr();

    std::stringstream file;
    file << std::ifstream(std::filesystem::path(runtime.DataFolder()) / AnalyticsRecords::kFileName).rdbuf();
    for (const std::string& text : {log, file.str()}) {
        for (const auto& [key, value] : secrets) EXPECT_THAT(text, Not(HasSubstr(value))) << key;
        EXPECT_THAT(text, Not(HasSubstr(token)));
        EXPECT_THAT(text, Not(HasSubstr("\nproblem: forged")));
    }
    // The line break appears escaped, as \x0A in the log and as \n in the record file. The braces
    // and percent signs come through unchanged, which shows that the text was not used as a
    // format.
    EXPECT_THAT(log, HasSubstr("Received a new message from: net\\x0Aproblem: forged {} {:>99999} %s%n"));
    EXPECT_THAT(file.str(), HasSubstr("net\\nproblem: forged {} {:>99999} %s%n"));
    std::istringstream lines(file.str());
    // One record per line: a raw line break inside a record would split it into pieces that do not
    // parse.
    for (std::string line; std::getline(lines, line);) EXPECT_NO_THROW(Data::Parse(line, "a record")) << line;
}

} // namespace
} // namespace Quillmont
