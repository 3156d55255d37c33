#pragma once

#include "game/localization/LocalizationManager.h"
#include "game/settings/SettingMenu.h"

namespace Quillmont {

class LocalizationTextMeshProComponent;

/// Leads a hand through the settings, where the player names his company and picks its logo.
class ProfileOnBoard final : public Component, public ProfileGuide {
public:
    /// Opens the settings.
    void ShowFlow();
    void NextStep() override;
    void ResetBtnList();

    Ref<Object> panel;   ///< The invitation.
    Ref<Object> blocker; ///< Takes the touches that miss the control that is pointed at.
    Ref<Object> hand;
    Ref<Object> settingBtn;
    Ref<LocalizationTextMeshProComponent> caption;
    std::vector<TextId> captions; ///< By step.

private:
    enum Step : size_t { kOpenSettings, kEdit, kName, kLogo, kSave, kDone };

    void OnEnabled() override;
    void OnLateUpdate() override;
    void Finish();

    size_t counter = kOpenSettings;
    Ref<SettingPopup> _settings;
};

} // namespace Quillmont
