#pragma once

#include <vector>

#include "game/Quillmont.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Button;
class Image;
class Toggle;
} // namespace Engine

namespace Quillmont {

class ProfileManager;

/// The profile tutorial, as the settings see it. They look for it in the scene while `_IsProfileTutorial` is set.
class ProfileGuide {
public:
    virtual ~ProfileGuide() = default;
    virtual void NextStep() = 0;

    /// What its hand points at, by step. The settings add: edit button, name field, row of logos, save button.
    std::vector<Ref<Object>> targetBtn;
};

/// The window around the settings.
class SettingPopup final : public WindowWithResult<> {
public:
    /// Gives the player control at once.
    void ClosePanel() override;

private:
    void OnEnabled() override;
};

/// The three switches, the version and the company's profile, with its editor as a second page.
class SettingMenu final : public Component {
public:
    /// Where the tutorial's controls are drawn; its blocker must lie below.
    static constexpr int kTutorialOrder = 12;

    void MusicController(bool on);
    void SfxController(bool on);
    void VibrateController(bool on);
    /// A tap on the hidden spot; every tenth shows the credit.
    void HideCode();
    void OpenEditor();
    void CloseEditor();
    void AdvanceTutorialOn(Button& button);

    Ref<Object> mainPage;
    Ref<Text> versionTxt;
    Ref<Toggle> musicToggle;
    Ref<Toggle> sfxToggle;
    Ref<Toggle> vibrationToggle;
    Ref<Image> selectedIcon;
    Ref<Text> name;
    Ref<ProfileManager> profileManager; ///< On the editor's page.
    Ref<ProfileGuide> profileOnboard;   ///< Absent outside the tutorial.
    Ref<Button> editBtn;
    Ref<Button> saveBtn;
    Ref<Button> cancelBtn;
    Ref<Button> closeBtn;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void ShowProfile();
    void JoinTutorial();
    void SubmitName();

    int counter = 0;
};

/// "Version: 1.2.0", in the player's language.
std::string VersionLabel();

} // namespace Quillmont
