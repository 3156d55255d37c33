#include "content/windows/LockZoneWindow.h"

#include "content/windows/PopupFrame.h"
#include "game/zones/LockZonePopup.h"

namespace Quillmont {
namespace {

constexpr float kHeight = 300;
constexpr float kRise = 200; ///< Above the middle, where the thumb stays free.

void BuildLockZonePopup(Object& root) {
    const Theme& theme = Theme::Get();
    auto& popup = root.Add<LockZonePopup>();
    // The player walks off the zone to close it, so it stands high and leaves the joystick free.
    popup._overlayBackground = false;
    const PopupFrame frame = AddPopupFrame(popup, {}, kHeight, 460);
    frame.panel.SetAnchoredPosition({0, kRise});
    popup.title = frame.title;
    const Image& stage = Kit::AddStage(frame.body, "stage", Place::TopLeft(4, 4, 150, 150));
    popup.icon = AddImage(stage, "icon", Place::Center(0, 6, 132, 132));
    AddImage(stage, "lock", Place::BottomRight(4, 4, 52, 52), Sprite("lock"));
    popup.description = AddLocalizedText(frame.body, "description", Place::Fill(166, 8, 6, 70), {},
                                         theme.body.Aligned(TextAlign::Start));
    MyButton& map =
        AddPlainButton(frame.body, "map", Place::BottomRight(6, 6, 180, 64), "LockZoneMap", Tone::Green, Sprite("map"));
    map.button->onClickAuthored.Add(popup, &LockZonePopup::BtnClick);
    popup.mapBtn = map.Self();
}

} // namespace

void RegisterLockZoneWindow() {
    RegisterWindow<LockZonePopup>(WindowType::LockZonePopup, BuildLockZonePopup,
                                  [](LockZonePopup& popup) { popup.FillPopup(*LockZones::Load().Find("desk4")); });
}

} // namespace Quillmont
