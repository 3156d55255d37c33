/*
 * Opens scenes in three ways: behind the startup panel, behind a window, and directly. The first
 * two load the scene held back, and allow its activation only once the bar has been run to its
 * end. The panel and the direct way also store the scene's name under one key, which the window
 * does not.
 */
#include "game/startup/SceneLoading.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/settings/SettingMenu.h"
#include "game/startup/SplashManager.h"

namespace Quillmont {
namespace {

constexpr const char* kLastSceneKey = "last_loaded_scene";
constexpr float kEmptyFill = 0.01f;
constexpr float kFinishSeconds = 1;
constexpr float kActivationSeconds = 2;

constexpr float kPanelStartSeconds = 2;
constexpr float kProgressThatCountsAsFull = 0.3f;
constexpr float kGapClosedPerSecond = 0.15f;
constexpr float kPanelReadyFill = 0.9f;

constexpr float kWindowStartSeconds = 1;
constexpr float kWindowFill = 0.95f;
constexpr float kWindowFillSeconds = 4;
constexpr float kWindowReady = 0.85f; ///< For both the bar and the load.

/// A stored name that this build has no scene for leads to the first office, not to a screen that never ends.
std::string ExistingScene(const std::string& name) {
    return Scenes::Has(name) ? name : OfficeManager::Load().GetOffice(0)->gameScene;
}

/// Outlives the scene that asked for a load, to note its end.
class SceneLoadHost final : public Component {
public:
    // The name is taken by value, because the routine goes on after the caller's string may be
    // gone.
    Routine NoteWhenLoaded(std::string sceneName) {
        co_await Until([] { return Scenes::LoadProgress() == 1; });
        Store::SetString(kLastSceneKey, sceneName);
        Self().Destroy();
    }
};

} // namespace

void LoadingPanel::OnEnabled() {
    filler->SetFill(kEmptyFill);
    DataManager::Initialized();
}

void LoadingPanel::OnFirstFrame() {
    nextScene = ExistingScene(OfficeManager::Load().GetLastPlayedOffice().gameScene);
    StartRoutine(Load());
    version->SetText(VersionLabel());
}

Routine LoadingPanel::Load() {
    co_await Seconds(kPanelStartSeconds);
    Scenes::LoadHeld(nextScene);
    // Both the bar and the slides must be done. Even if the load counts as full from the start,
    // closing 15 percent of the gap per second takes the bar about 15 seconds to get from 0.01 to
    // 0.9.
    while (filler->Fill() < kPanelReadyFill || !splashManager->ended) {
        // A progress of 0.15 gives a goal of 0.5, and 0.3 or more gives 1.
        const float goal = Clamp01(Scenes::LoadProgress() / kProgressThatCountsAsFull);
        filler->SetFill(Lerp(filler->Fill(), goal, Clamp01(Time::Delta() * kGapClosedPerSecond)));
        co_await NextFrame();
    }
    UiTween::Fill(*filler, 1, kFinishSeconds);
    // Longer than the tween, so the full bar stays in view for about a second before the scene
    // changes.
    co_await Seconds(kActivationSeconds);
    LoadGame();
}

void LoadingPanel::LoadGame() {
    Scenes::AllowActivation();
    Store::SetString(kLastSceneKey, nextScene);
    Store::SetInt("first_time_open_game", 1);
}

void LoadingMap::OnEnabled() {
    filler->SetFill(kEmptyFill);
    // Started on every showing, since being hidden behind another window ends the routine.
    StartRoutine(Load());
}

Routine LoadingMap::Load() {
    co_await Seconds(kWindowStartSeconds);
    Scenes::LoadHeld(ExistingScene(PlayerprefManager::GetOfficeName()));
    // This tween runs by time alone and ends above kWindowReady, so the bar meets its half of the
    // wait below by itself. The other half ties the wait to the real load.
    UiTween::Fill(*filler, kWindowFill, kWindowFillSeconds);
    co_await Until([this] { return filler->Fill() >= kWindowReady && Scenes::LoadProgress() > kWindowReady; });
    UiTween::Fill(*filler, 1, kFinishSeconds);
    Log::Info("__started____scene allow load activation routine ");
    co_await Seconds(kActivationSeconds);
    Scenes::AllowActivation();
    Log::Info("__ended____scene allow load activation routine ");
}

void SceneController::LoadSceneAsyncDirect(const std::string& sceneName) {
    Scenes::Load(sceneName);
    // The host hangs from the kept root, or it would go with the old scene before it could note
    // the name.
    auto& host = Scenes::KeptRoot().AddChild("sceneLoad").Add<SceneLoadHost>();
    host.StartRoutine(host.NoteWhenLoaded(sceneName));
}

} // namespace Quillmont
