// The three ways from one scene to the next.
#pragma once

#include <string>

#include "game/Quillmont.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Image;
}

namespace Quillmont {

class SplashManager;

/// Reads the save file and opens the office played last, once its bar is nearly full and the slides have ended.
class LoadingPanel final : public Component {
public:
    Ref<Text> version;
    Ref<Image> filler;
    Ref<SplashManager> splashManager;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    Routine Load();
    void LoadGame();

    std::string nextScene;
};

/// Covers the screen while it loads the scene that was stored with `PlayerprefManager::SetOfficeName`.
class LoadingMap final : public WindowWithResult<> {
public:
    Ref<Image> filler;

private:
    void OnEnabled() override;
    Routine Load();
};

/// Changes the scene with nothing to look at meanwhile.
struct SceneController {
    static void LoadSceneAsyncDirect(const std::string& sceneName);
};

} // namespace Quillmont
