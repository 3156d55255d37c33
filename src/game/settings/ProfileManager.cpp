/*
 * Builds one button per logo and keeps the player's pick in iconId until SaveInfo writes it with
 * the name. Each time the editor is enabled it reloads the stored values, which drops edits that
 * were not saved. In the tutorial the buttons also drive the guide's steps.
 */
#include "game/settings/ProfileManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/settings/ProfileList.h"
#include "game/settings/SettingMenu.h"

namespace Quillmont {

void ProfileManager::OnCreated() {
    for (const ProfileData& logo : ProfileList::Load().iconsDataList) {
        const Ref<ProfileIconButton> choice = addIconButton(*iconsRow);
        choice->icon->sprite = logo.icon;
        choice->iconId = logo.idNum;
        Listen(choice->button->onClick, [this, choice] { IconBtn(*choice); });
        // This is checked once, while the buttons are built, so the guide must have been found by
        // then. The logos start locked; SettingMenu::SubmitName unlocks them after the name is
        // entered.
        if (setting->profileOnboard) {
            setting->AdvanceTutorialOn(*choice->button);
            Listen(choice->button->onClick, &ProfileManager::DisableBtns);
            choice->button->interactable = false;
        }
        profileIconButtonsList.push_back(choice);
    }
}

void ProfileManager::OnEnabled() {
    InputField->SetText(PlayerprefManager::GetCompanyName());
    // Taking the id from Chosen, not the raw stored number, keeps the selection on a logo that
    // exists.
    iconId = ProfileList::Load().Chosen().idNum;
    SelectedIcon();
}

void ProfileManager::IconBtn(const ProfileIconButton& button) {
    iconId = button.iconId;
    SelectedIcon();
}

void ProfileManager::SelectedIcon() {
    for (const auto& choice : profileIconButtonsList) choice->selector->SetActive(choice->iconId == iconId);
}

void ProfileManager::DisableBtns() {
    SetIconsInteractable(false);
    setting->saveBtn->interactable = true;
}

void ProfileManager::SetIconsInteractable(bool interactable) {
    for (const auto& choice : profileIconButtonsList) choice->button->interactable = interactable;
}

void ProfileManager::SaveInfo() {
    PlayerprefManager::SetCompanyName(InputField->GetText());
    PlayerprefManager::SetCompanyIcon(iconId);
}

} // namespace Quillmont
