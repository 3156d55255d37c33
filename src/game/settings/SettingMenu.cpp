/*
 * Shows the stored settings and profile, passes switch changes to the audio manager, and turns
 * between the main page and the profile editor. During the profile tutorial the menu finds the
 * guide, hands it the controls to point at and locks the ways out. The steps then run from the
 * edit button to the name field, a logo and the save button, each one unlocking what the next
 * needs.
 */
#include "game/settings/SettingMenu.h"

#include "engine/motion/Tween.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/ProfileList.h"
#include "game/settings/ProfileManager.h"
#include "game/sound/AudioManager.h"

namespace Quillmont {
namespace {

constexpr int kTapsForCredit = 10;
constexpr float kCreditSeconds = 1;
constexpr float kPageStartScale = 0.92f;
constexpr float kPageSeconds = 0.2f;

void TurnPage(Object& from, Object& to) {
    from.Hide();
    Tween::Scale(to.Show().SetLocalScale(kPageStartScale), 1, kPageSeconds).Ease(Ease::OutBack);
}

} // namespace

std::string VersionLabel() {
    return LocalizationManager::GetTranslatedText("VersionPrefix") + Device::Version();
}

void SettingPopup::ClosePanel() {
    // Input comes back only when ShrinkPanel answers true.
    if (ShrinkPanel()) Simulation::Schedule<EnablePlayerInput>();
}

// During the profile walkthrough only its own steps may close the window: any other way out strands the player.
void SettingPopup::OnEnabled() {
    enableEscape = !CurrentOffice()._IsProfileTutorial;
}

void SettingMenu::OnEnabled() {
    // The second test keeps a menu that is enabled again from joining twice, which would add the
    // canvases, targets and listeners once more.
    if (CurrentOffice()._IsProfileTutorial && !profileOnboard) JoinTutorial();
}

void SettingMenu::OnFirstFrame() {
    versionTxt->SetText(VersionLabel());
    musicToggle->SetOnSilently(AudioManager::IsMusicOn());
    sfxToggle->SetOnSilently(AudioManager::IsSfxOn());
    vibrationToggle->SetOnSilently(AudioManager::IsVibrationOn());
    ShowProfile();
}

void SettingMenu::ShowProfile() {
    selectedIcon->sprite = ProfileList::Load().Chosen().icon;
    name->SetText(PlayerprefManager::GetCompanyName());
}

void SettingMenu::MusicController(bool on) {
    AudioManager::SetMusicOn(on);
    Simulation::Schedule<GramControllEvent>();
}

void SettingMenu::SfxController(bool on) {
    AudioManager::SetSfxOn(on);
}

void SettingMenu::VibrateController(bool on) {
    AudioManager::SetVibrationOn(on);
}

void SettingMenu::HideCode() {
    // Taps 1 to 9 return here; the tenth resets the count and shows the credit for one second. The
    // count does not expire, so the taps may be far apart.
    if (++counter < kTapsForCredit) return;
    counter = 0;
    versionTxt->SetText(LocalizationManager::GetTranslatedText("Credit"));
    After(kCreditSeconds, [this] { versionTxt->SetText(VersionLabel()); });
}

void SettingMenu::OpenEditor() {
    TurnPage(*mainPage, profileManager->Self());
}

void SettingMenu::CloseEditor() {
    // The profile is read back from storage, so the main page shows saved edits and ignores
    // abandoned ones. Saving must therefore come before this call.
    ShowProfile();
    TurnPage(profileManager->Self(), *mainPage);
}

void SettingMenu::JoinTutorial() {
    profileOnboard = Scenes::Find<ProfileGuide>();
    // Without a guide in the scene the menu works as usual, and the search is repeated the next
    // time it is enabled.
    if (!profileOnboard) return;
    TextField& field = *profileManager->InputField;
    // The guide points by index, so this order must match the order of its steps.
    for (Object* target : {&editBtn->Self(), &field.Self(), profileManager->iconsRow.Get(), &saveBtn->Self()}) {
        target->Add<Canvas>(CanvasSpace::Screen, kTutorialOrder);
        profileOnboard->targetBtn.emplace_back(target);
    }
    AdvanceTutorialOn(*editBtn);
    AdvanceTutorialOn(*saveBtn);
    // Saving is unlocked by ProfileManager::DisableBtns once a logo is picked.
    cancelBtn->interactable = closeBtn->interactable = saveBtn->interactable = false;
    Listen(field.onEndEdit, &SettingMenu::SubmitName);
}

void SettingMenu::AdvanceTutorialOn(Button& button) {
    Listen(button.onClick, [this] { profileOnboard->NextStep(); });
}

void SettingMenu::SubmitName() {
    // The exchange locks the field and returns its former state. The first end of editing sees
    // false and advances the guide; a later one sees true and stops, so one name cannot skip two
    // steps.
    if (std::exchange(profileManager->InputField->readOnly, true)) return;
    profileOnboard->NextStep();
    profileManager->SetIconsInteractable(true);
}

} // namespace Quillmont
