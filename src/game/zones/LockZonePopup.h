#pragma once

#include "game/kernel/DataAssets.h"
#include "packages/windows/Popup.h"
#include "packages/windows/WindowType.h"

namespace Engine {
class Image;
}

namespace Quillmont {

class LocalizationTextMeshProComponent;

/// What a zone that cannot be bought yet is waiting for. Its button opens the map, as the HUD's does.
class LockZonePopup final : public WindowWithResult<> {
public:
    void FillPopup(const LockZoneSo& data);
    void BtnClick();

    Ref<Image> icon;
    Ref<LocalizationTextMeshProComponent> title;
    Ref<LocalizationTextMeshProComponent> description;
    Ref<Object> mapBtn; ///< Offered once the HUD has its map button.
};

namespace WindowHelper {
/// The zone keeps the popup, to close it when the player steps off.
Ref<LockZonePopup> ShowLockZonePopup(const LockZoneSo& data, WindowShowType rule);
} // namespace WindowHelper

} // namespace Quillmont
