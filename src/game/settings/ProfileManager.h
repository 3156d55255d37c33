#pragma once

#include <vector>

#include "game/Quillmont.h"

namespace Engine {
class Button;
class Image;
class TextField;
} // namespace Engine

namespace Quillmont {

class SettingMenu;

/// One logo to choose from.
class ProfileIconButton final : public Component {
public:
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Object> selector; ///< Shown on the chosen one.
    int iconId = 0;
};

/// The editor of the company's name and logo. Nothing is stored until `SaveInfo`.
class ProfileManager final : public Component {
public:
    void IconBtn(const ProfileIconButton& button);
    void SaveInfo();
    /// In the tutorial, once a logo is chosen, saving is all that is left.
    void DisableBtns();
    void SetIconsInteractable(bool interactable);

    Ref<TextField> InputField;
    Ref<Object> iconsRow;
    std::function<ProfileIconButton&(Object& row)> addIconButton;
    Ref<SettingMenu> setting;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void SelectedIcon();

    std::vector<Ref<ProfileIconButton>> profileIconButtonsList;
    int iconId = 0;
};

} // namespace Quillmont
