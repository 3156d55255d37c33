#pragma once

#include <string>

#include "game/Quillmont.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Quillmont {

/// The document that announces the newest version.
struct GameData {
    std::string Description;
    std::string Version;
    std::string Url;
};

/// Fetches that document once, and shows a notice if it names any other version than this one. An answer that is
/// late, too large, an error or no such document shows nothing.
class NewUpdatesPopupUI final : public Component {
public:
    /// The setting "update.url".
    static std::string Address();

    void ShowNotice(GameData news);

    Ref<Object> uiCanvas;
    Ref<Button> uiNotNowButton;
    Ref<Button> uiUpdateButton;
    Ref<Text> uiDescriptionText;
    std::string jsonDataURL; ///< Empty for no request.
    bool isAlreadyCheckedForUpdates = false;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    Routine CheckForUpdates();
    void OpenUpdate();

    GameData latestGameData;
};

/// Asks the store for a newer version when its scene starts, and lets the store install it.
class InAppUpdateController final : public Component {
    void OnFirstFrame() override;
};

} // namespace Quillmont
