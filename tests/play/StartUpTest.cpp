/*
 * Runs start-up and scene loading through a simulated play. A test opens a Play in a chosen scene,
 * waits until a named scene is current and then reads the saved store for what the load recorded.
 * Time limits come in pairs, a wait that must fail and then one that must succeed, so a scene that
 * opens too early fails the test as surely as one that opens too late.
 */
#include "engine/platform/Device.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/startup/SceneLoading.h"
#include "game/startup/SplashManager.h"
#include "packages/ads/AdsController.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

bool Reaches(Play& play, const char* scene, double seconds) {
    return play.RunUntil([scene] { return Scenes::CurrentName() == scene; }, seconds);
}

TEST(StartUp, GoesThroughTheIntroAndTheSlidesToTheOffice) {
    Play play{{.scene = ""}};
    // The first wait is used up before the second begins, so together they place Loading between
    // 4.9 and 5.2 seconds.
    EXPECT_FALSE(Reaches(play, "Loading", 4.9));
    EXPECT_TRUE(Reaches(play, "Loading", 0.3));
    play.Back();
    play.Wait(17.3);
    EXPECT_TRUE(Scenes::Find<SplashManager>()->ended) << "the slides must not outlast the bar";
    EXPECT_TRUE(play.Sees("Version: " + Device::Version()));
    // Counted from Loading, the office opens between 19.1 and 19.6 seconds: 17.3 waited, 1.8
    // refused, then at most 0.5.
    EXPECT_FALSE(Reaches(play, "Office1", 1.8));
    EXPECT_TRUE(Reaches(play, "Office1", 0.5));
    EXPECT_EQ(Store::GetString("last_loaded_scene"), "Office1");
    EXPECT_EQ(Store::GetInt("first_time_open_game"), 1);
    EXPECT_TRUE(AdsController::IsRewardAvailable());
}

TEST(StartUp, WaitsForSlowSlidesAndOpensAnOfficeWhateverTheSaveNames) {
    Play play{{.scene = "Loading"}};
    DataManager::Record().lastPlayedOfficeIndex = 3;
    Scenes::Find<SplashManager>()->generalWaitTime = 4;
    EXPECT_FALSE(Reaches(play, "Office1", 25));
    EXPECT_TRUE(Reaches(play, "Office1", 1));
}

TEST(StartUp, TheLoadingWindowReplacesAnyOtherAndCannotBeDismissed) {
    Play play;
    Scenes::Register("Elsewhere", [](Object&) {});
    play.Wait(0.5);
    play.Tap("hud/settings");
    CurrentOffice().mainPanel->mapScene = "Elsewhere";
    CurrentOffice().mainPanel->OpenMap();
    play.Wait(1);
    play.Back();
    EXPECT_EQ(WindowController::Dialogs().size(), 1);
    EXPECT_FALSE(Reaches(play, "Elsewhere", 4));
    EXPECT_TRUE(Reaches(play, "Elsewhere", 1));
    EXPECT_FALSE(WindowController::IsDialogShowing());
    EXPECT_EQ(Store::GetString("last_loaded_scene"), "");

    // The check just above shows the key did not name the office before, so the value read below
    // comes from this load.
    SceneController::LoadSceneAsyncDirect("Office1");
    play.Frames(3);
    EXPECT_EQ(Store::GetString("last_loaded_scene"), "Office1");
}

} // namespace
} // namespace Quillmont
