/*
 * Fills the popup of a locked zone from its data asset and passes its button on to the HUD's map.
 */
#include "game/zones/LockZonePopup.h"

#include "engine/ui/Image.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/OfficeModel.h"
#include "game/localization/LocalizationComponents.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {

void LockZonePopup::FillPopup(const LockZoneSo& data) {
    // A slash in the icon's name marks a path to a model, which is drawn as a portrait; a plain
    // name is taken as a sprite.
    const bool isModel = data.icon.find('/') != std::string::npos;
    icon->sprite = isModel ? Sprite::Portrait(data.icon) : Sprite(data.icon);
    title->ChangeID(data.title);
    description->ChangeID(data.decsription);
    const Ref<MainPanel> hud = Simulation::GetModel<OfficeModel>().mainPanel;
    // Each link is tested, so without a HUD or its map button the popup's own button is hidden.
    mapBtn->SetActive(hud && hud->mapBtn && hud->mapBtn->IsActive());
}

void LockZonePopup::BtnClick() {
    if (const Ref<MainPanel> hud = Simulation::GetModel<OfficeModel>().mainPanel) hud->OpenMap();
}

Ref<LockZonePopup> WindowHelper::ShowLockZonePopup(const LockZoneSo& data, WindowShowType rule) {
    return Show<LockZonePopup>(WindowType::LockZonePopup, rule,
                               [&data](LockZonePopup& popup) { popup.FillPopup(data); });
}

} // namespace Quillmont
