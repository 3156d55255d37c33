/*
 * Follows analytics events from the static calls of AnalyticsController through the provider
 * components to the records and the record file. Most tests start the two providers, send events
 * and compare what AnalyticsRecords::Take hands out. The last two send design events without
 * starting providers and look at the file on disk, which receives its records as frames run.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/AnalyticsProviders.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/utility/SafeInvoke.h"
#include "support/TestRuntime.h"

namespace Corvex {
namespace {

using testing::ElementsAre;

class Analytics : public testing::Test {
protected:
    // The frames let the new components start. Take then throws away what was recorded so far, so
    // that a test sees only its own events.
    void StartProviders() {
        runtime.Spawn([](Object& root) {
            root.AddChild("metrics").Add<GameAnalyticsProxy>();
            root.AddChild("resources").Add<AppMetricaProxy>();
        });
        runtime.Frames();
        AnalyticsRecords::Take();
    }

    // std::invoke lets the caller pass either a data member such as name or a method such as
    // ToJson.
    template <class Project>
    static std::vector<std::string> Taken(Project project) {
        std::vector<std::string> texts;
        for (const AnalyticsRecord& record : AnalyticsRecords::Take()) texts.push_back(std::invoke(project, record));
        return texts;
    }

    TestRuntime runtime;
};

TEST_F(Analytics, NamesEachEventOnceEvenAfterACopyOfTheProviders) {
    StartProviders();
    // Brings in a second copy of both providers. Each event below must still be recorded once, not
    // twice.
    StartProviders();
    AnalyticsController::RankRewardsEvent("3");
    AnalyticsController::UpgradeHelperSpeedEvent(4, PurchaseType::Cash, "Office2");
    AnalyticsController::UpgradeDeskEvent("desk1", 2, PurchaseType::Ticket);
    AnalyticsController::RewardAdLoadFailed("{}");
    AnalyticsController::InterstetialAdLoadFailed("Net", "label");
    EXPECT_THAT(Taken(&AnalyticsRecord::name),
                ElementsAre("LeaderboardReward:GetRankReward3", "Upgrade:HelperSpeed:LVL 4:Cash:Office2",
                            "Upgrade:Desk:desk1:LVL 2:Ticket", "load_failed:RewardedVideo:{}",
                            "load_failed:Interstitial:Net:label"));
}

TEST_F(Analytics, SpendingReachesBothServicesAndNothingCountsAsTwo) {
    StartProviders();
    // The amount of 0 reaches both services as 2.0. One takes it as a resource, the other as an
    // ordinary event with field names of its own.
    AnalyticsController::ItemSpent("inventory", "hr", "moneycurrency", 0);
    EXPECT_THAT(
        Taken(&AnalyticsRecord::ToJson),
        ElementsAre(
            R"({"sink":"metrics","kind":"resource","name":"Sink","fields":{"currency":"moneycurrency","amount":2.0,"itemType":"inventory","itemId":"hr"}})",
            R"({"sink":"resources","kind":"event","name":"Sink","fields":{"Item Type":"inventory","Item Id":"hr","Currency":"moneycurrency","Amount":2.0}})"));
}

TEST_F(Analytics, AFailingProviderDoesNotStarveTheNext) {
    struct Failing : AnalyticsBase {
        void Initialize() override {}
        void Unsupported(std::string_view) override { Raise("broken"); }
    };
    // Subscribed ahead of the real providers, so that its error comes up before their turn.
    AnalyticsController::SubscribeAnalytics(runtime.Spawn([](Object&) {}).Add<Failing>());
    StartProviders();
    // The error surfaces as an AggregateError only after the other providers have been served,
    // which is why the event is recorded all the same.
    EXPECT_THROW(AnalyticsController::SendEvent("event"), AggregateError);
    EXPECT_THAT(Taken(&AnalyticsRecord::name), ElementsAre("event"));
}

TEST_F(Analytics, TheRecordFileEscapesAnyTextAndStaysBounded) {
    // The byte 0xFF is not valid UTF-8 and comes out as the replacement character. The line break
    // is escaped, which keeps a record on a single line of the file.
    AnalyticsController::DesignEvent("two\nlines \xFF");
    EXPECT_THAT(Taken(&AnalyticsRecord::ToJson), ElementsAre(testing::HasSubstr("two\\nlines \uFFFD")));

    // Each name takes a quarter of kFileBytes, so twenty of them come to at least five times that
    // size, while the file has to stay below twice.
    const std::string longName(AnalyticsRecords::kFileBytes / 4, 'x');
    for (int i = 0; i < 20; ++i) {
        AnalyticsController::DesignEvent(longName);
        runtime.Frames();
    }
    const auto file = std::filesystem::path(runtime.DataFolder()) / AnalyticsRecords::kFileName;
    EXPECT_LT(std::filesystem::file_size(file), 2 * AnalyticsRecords::kFileBytes);
}

TEST_F(Analytics, ARecordCutShortByAFullDiskLeavesNoPartForTheNextToContinue) {
    const auto file = std::filesystem::path(runtime.DataFolder()) / AnalyticsRecords::kFileName;
    AnalyticsController::DesignEvent("first");
    // Gets the first record onto the disk, since the limit below is worked out from the size of
    // the file.
    runtime.Frames();
    {
        // The file may grow by a few bytes only, less than a record.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process. Only the soft limit is lowered, so it can be raised again afterwards.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit full{std::filesystem::file_size(file) + 10, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        AnalyticsController::DesignEvent("lost");
        runtime.Frames();
        // The limit goes back before the signal handler does, so no write can meet the limit while
        // the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }
    AnalyticsController::DesignEvent("after");
    runtime.Frames();

    std::ifstream lines(file);
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        // Without exceptions a broken line yields a discarded value, and the assertion can then
        // print the line itself.
        const auto record = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        ASSERT_FALSE(record.is_discarded()) << line;
        names.push_back(record.value("name", ""));
    }
    // The record that did not fit is gone as a whole: no part of it is left, and it is not written
    // later.
    EXPECT_THAT(names, ElementsAre("first", "after"));
}

} // namespace
} // namespace Corvex
