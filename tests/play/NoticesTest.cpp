/*
 * Plays the game through its update, rating and connection notices and checks what the player sees
 * and which links get opened. A case hands its settings and saved values to Play at construction,
 * moves time on with waits and frames, taps, and then reads the device log, the store or the open
 * windows. The update tests get their answers over a local socket, so they wait in real time as
 * well as in game time. Link checks compare the whole log, so they rely on a new Play starting
 * with an empty one.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/Device.h"
#include "engine/render/Light.h"
#include "engine/ui/Joystick.h"
#include "game/hud/MainPanel.h"
#include "game/notices/InternetConnectionChecker.h"
#include "game/notices/Updates.h"
#include "packages/ads/AdsController.h"
#include "packages/services/DeviceServices.h"
#include "packages/windows/WindowController.h"
#include "support/LoopbackServer.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using Links = std::vector<std::string>;

// Doubled braces come out of fmt as single ones, so Announce("9") gives a JSON object whose
// Version is the string "9".
std::string Announce(const std::string& version, const std::string& url = "https://example.org/new") {
    return fmt::format(R"({{"Description": "<color=#FF0000>News", "Version": "{}", "Url": "{}"}})", version, url);
}

/// Whether the notice shows once the server has answered.
bool ShowsUpdateNotice(Play& play) {
    const Ref<NewUpdatesPopupUI> notice = Scenes::Find<NewUpdatesPopupUI>();
    // The answer arrives on the real clock while the game moves by frames, so each try does both.
    // After 2000 tries of at least 5 ms, some ten seconds, the loop gives up and the check below
    // it fails.
    for (int tries = 0; tries < 2000 && !notice->isAlreadyCheckedForUpdates; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        play.Frames();
    }
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return no value and this function
    // has to return a bool.
    EXPECT_TRUE(notice->isAlreadyCheckedForUpdates);
    play.Wait(0.5);
    return notice->uiCanvas->IsActiveInHierarchy();
}

TEST(UpdateNotice, OpensOnlyWebAndStoreLinksAndThenGoes) {
    // The shop link counts as a store link through the store.scheme setting given to Play below.
    const struct {
        const char *url, *button;
        bool opens;
    } cases[]{
        {"https://example.org/new", "update", true},  {"shop://details?id=x", "update", true},
        {"file:///bin/sh", "update", false},          {"--run=x", "update", false},
        {"https://example.org/new", "notNow", false},
    };
    for (const auto& test : cases) {
        // Declared before Play and so destroyed after it: the server outlasts whatever request the
        // game still has open.
        const LoopbackServer server(LoopbackServer::Response(Announce("0.0.1", test.url)));
        Play play{{.settings = {{"update.url", server.Url()}, {"store.scheme", "shop"}}}};
        ASSERT_TRUE(ShowsUpdateNotice(play));
        EXPECT_TRUE(play.Sees("<color=#FF0000>News"));
        play.Tap(std::string("updateNotice/") + test.button);
        // One exact link or none at all, so a link opened twice fails too. The notice has to go in
        // either case, even when its link was refused.
        EXPECT_EQ(Device::Log().links, test.opens ? Links{test.url} : Links{});
        EXPECT_FALSE(play.Sees("<color=#FF0000>News"));
    }
}

TEST(UpdateNotice, ShowsNothingForAnyOtherAnswerAndLogsWhyItHasNone) {
    // The first two answers are well formed and merely give nothing to show, so they leave no log
    // entry. The others fail by status, size, cut-off JSON, a number where the version should be a
    // string, deep nesting or a reply that is not HTTP.
    const struct {
        std::string answer;
        bool failed;
    } cases[]{
        {LoopbackServer::Response(Announce(Device::Version())), false},
        {LoopbackServer::Response(Announce("")), false},
        {LoopbackServer::Response(Announce("9"), 500), true},
        {LoopbackServer::Response(Announce("9") + std::string(100'000, ' ')), true},
        {LoopbackServer::Response(Announce("9").substr(0, 50)), true},
        {LoopbackServer::Response(R"({"Version": 9})"), true},
        {LoopbackServer::Response(std::string(8000, '[') + std::string(8000, ']')), true},
        {"not even HTTP", true},
    };
    const auto logged = [](const std::string& url) {
        Play play{{.settings = {{"update.url", url}}}};
        EXPECT_FALSE(ShowsUpdateNotice(play));
        // True for exactly one entry, so a failure that is logged twice does not pass as logged.
        return Log::NoticeCount() == 1;
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.answer.substr(0, 200));
        const LoopbackServer server(test.answer);
        EXPECT_EQ(logged(server.Url()), test.failed);
    }
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing listens any more.
    const std::string closed = LoopbackServer("").Url();
    EXPECT_TRUE(logged(closed)) << "refused";
}

TEST(UpdateNotice, TheGameRunsAndQuitsWithAStalledServerOrNoAddress) {
    const LoopbackServer stalled("");
    for (const std::string& url : {stalled.Url(), std::string()}) {
        // Play is destroyed at the end of each pass with the check still unfinished, and that is
        // the quitting half of the test: a shutdown that waited for the answer would hold it up
        // here.
        Play play{{.settings = {{"update.url", url}}}};
        play.Wait(2);
        EXPECT_FALSE(Scenes::Find<NewUpdatesPopupUI>()->isAlreadyCheckedForUpdates);
    }
}

TEST(UpdateNotice, AsksOncePerRunAndIsNotBackAfterTheOfficeLoadsAgain) {
    const LoopbackServer server(LoopbackServer::Response(Announce("0.0.1")));
    Play play{{.settings = {{"update.url", server.Url()}}}};
    ASSERT_TRUE(ShowsUpdateNotice(play));
    play.Tap("updateNotice/notNow");
    const Ref<MainPanel> oldOffice = Scenes::Find<MainPanel>();
    Scenes::Load("Office1");
    play.Wait(1);
    // Proves that the load really replaced the scene; otherwise the checks below could be looking
    // at the old notice.
    ASSERT_FALSE(oldOffice);
    // The notice is expected to be inactive by now, so the search has to include hidden objects.
    const Ref<NewUpdatesPopupUI> notice = Scenes::Find<NewUpdatesPopupUI>(Hidden::Include);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isAlreadyCheckedForUpdates);
    EXPECT_FALSE(notice->Self().IsActiveInHierarchy());
    EXPECT_FALSE(play.Sees("<color=#FF0000>News"));
}

TEST(StoreUpdate, StartsOnlyWhenOneIsAvailable) {
    // The loop variable is a std::string, so the comparison with "available" below is by text and
    // not by pointer.
    for (const std::string state : {"none", "fails", "available"}) {
        Play play{{.settings = {{"store.update", state}}}};
        play.Wait(0.2);
        EXPECT_EQ(Runtime::Get<StoreUpdates>().updatesStarted, state == "available");
    }
}

TEST(RateUs, StoresTheStarsAndOpensTheStoreOnceFromThreeUp) {
    Play play;
    // Two stars must come first: both passes share one Play and its link log, and a link opened
    // for three stars would still be there. After the second pass the log holds one link in spite
    // of two taps on rate.
    for (const int stars : {2, 3}) {
        WindowController::ShowDialogAsync(WindowType::RateusPopup, WindowShowType::OVER_CURRENT);
        play.Wait(0.5);
        play.Tap(fmt::format("RateusPopup/star{}", stars));
        play.Tap("RateusPopup/rate");
        play.Tap("RateusPopup/rate");
        play.Wait(0.5);
        EXPECT_EQ(Store::GetInt("RateUsPopup"), stars);
        EXPECT_EQ(Device::Log().links, stars < 3 ? Links{} : Links{"store://details?id=com.vantorworks.quillmont"});
        EXPECT_FALSE(WindowController::IsDialogShowing());
    }
}

TEST(RateUs, IsAskedAtTheStartOnlyAfterTheSecondOfficesGiftAndUntilItIsAnswered) {
    // The first element spells out std::tuple, which gives the braced ones their type. Where no
    // popup is expected, RunUntil uses up its whole limit before it returns false.
    for (const auto& [gift, stars, asked] : {std::tuple(0, 0, false), {1, 0, true}, {1, 2, false}}) {
        Play play{{.store = {{"GetStartRewardOffice2", gift}, {"RateUsPopup", stars}}}};
        EXPECT_EQ(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::RateusPopup); }, 4), asked);
    }
}

TEST(Offline, AMissingAdvertBlacksTheOfficeOutUntilThePlayerReconnects) {
    Play play{{.settings = {{"ads.noFill", true}}}};
    const auto askForAdvert = [&] {
        AdsController::ShowRewardVideo([] {}, [] {}, "test");
        play.Wait(0.5);
    };
    // Takes the light as the answer and requires the rest to agree: a lit office has a joystick
    // and no dialog, a black one has no joystick and exactly one dialog.
    const auto isPlayable = [] {
        const bool lit = Scenes::Find<Light>()->color != Color::Hex(0);
        EXPECT_EQ(bool(Scenes::Find<Joystick>()), lit);
        EXPECT_EQ(WindowController::Dialogs().size(), !lit);
        return lit;
    };
    play.Wait(0.5);
    // With the network still reachable, an advert that cannot be filled must leave the office as
    // it was.
    askForAdvert();
    EXPECT_TRUE(isPlayable());

    Settings::Override("network.reachable", false);
    askForAdvert();
    // The second request must not stack another window, and neither Back nor a tap elsewhere may
    // close the first.
    askForAdvert();
    play.Back();
    play.Tap(Vec2{270, 860});
    play.Wait(0.5);
    EXPECT_FALSE(isPlayable());

    // The network setting is still false here, so it is the tap itself that has to bring the
    // office back.
    play.Tap("InternetPopup/reconnect");
    play.Wait(0.5);
    EXPECT_TRUE(isPlayable());
}

TEST(Offline, TheNoticeSparesAWindowThatMustBeAnsweredAndReturnsIfItIsReplaced) {
    Play play{{.settings = {{"network.reachable", false}}}};
    const auto show = [&](WindowType kind) {
        WindowController::ShowDialogAsync(kind, WindowShowType::REPLACE_CURRENT);
        play.Wait(1);
    };
    show(WindowType::BossPopup);
    AdsController::ShowRewardVideo([] {}, [] {}, "test");
    play.Wait(1);
    play.Tap("InternetPopup/reconnect");
    play.Wait(1);
    ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::BossPopup));

    // The boss window has to be answered first, as the test ends by expecting no dialog at all.
    play.Tap("BossPopup/follow");
    AdsController::ShowRewardVideo([] {}, [] {}, "test");
    play.Wait(1);
    // Replaces the connection notice with another window. Once Back has closed that one, the
    // notice must be up again for the reconnect tap to find its button.
    show(WindowType::RateusPopup);
    play.Back();
    play.Wait(1);
    play.Tap("InternetPopup/reconnect");
    play.Wait(1);
    EXPECT_FALSE(WindowController::IsDialogShowing());
    EXPECT_TRUE(Scenes::Find<Joystick>());
}

} // namespace
} // namespace Quillmont
