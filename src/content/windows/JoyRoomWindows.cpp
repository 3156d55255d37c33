/*
 * Builds the two joy room popups, the gate passed by advert or ticket and the notice with a lock,
 * and registers each with a function that fills it with sample values. The builders only lay out
 * parts and hand them to the popup components, whose methods do the rest.
 */
#include "content/windows/JoyRoomWindows.h"

#include "content/windows/PopupFrame.h"
#include "game/joyroom/JoyroomPopups.h"

namespace Quillmont {
namespace {

void BuildGate(Object& root) {
    auto& popup = root.Add<JoyroomShowADPopup>();
    const RectTransform& body = AddPopupFrame(popup, "JoyRoomGateTitle", 430).body;
    const Image& stage = AddStageAndHint(body, 170, "JoyRoomGateHint", 80);
    AddImage(stage, "room", Place::Center(0, 0, 170, 170), Sprite::Portrait("props/bar"));
    // Unlike a popup with one claim for both, this one has a separate method for the advert and
    // for the ticket.
    AddAdvertOrTicket(popup, body, Place::Bottom(0, 4, 220, 72), &JoyroomShowADPopup::AdBtn,
                      &JoyroomShowADPopup::TicketBtn);
}

void BuildLockNotice(Object& root) {
    const Theme& theme = Theme::Get();
    auto& popup = root.Add<JoyRoomUnlockPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "JoyRoomLockedTitle", 400);
    popup.icon = AddImage(frame.body, "icon", Place::TopBand(4, 150), Sprite("lock")).Self();
    AddLocalizedText(frame.body, "message", Place::TopBand(164, 80, 8), "unlockTheJoyRoomToImproveTheEmployeesMood",
                     theme.body);
    // No click handler is added here; the popup is handed the button as its closeBtn.
    popup.closeBtn = AddPlainButton(frame.body, "ok", Place::Bottom(0, 4, 200, 68), "Ok").button;
}

} // namespace

void RegisterJoyRoomWindows() {
    RegisterWindow<JoyroomShowADPopup>(WindowType::JoyroomShowADPopup, BuildGate,
                                       [](JoyroomShowADPopup& popup) { popup.FillPopup({}, "JoyroomAD__Office1"); });
    RegisterWindow<JoyRoomUnlockPopup>(WindowType::JoyRoomUnlockPopup, BuildLockNotice, [](JoyRoomUnlockPopup& popup) {
        popup.FillPopup("Unlock Joyroom To Improve Personals Performans.");
    });
}

} // namespace Quillmont
