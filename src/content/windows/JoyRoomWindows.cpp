#include "content/windows/JoyRoomWindows.h"

#include "content/windows/PopupFrame.h"
#include "game/joyroom/JoyroomPopups.h"

namespace Quillmont {
namespace {

void BuildGate(Object& root) {
    const Theme& theme = Theme::Get();
    auto& popup = root.Add<JoyroomShowADPopup>();
    const RectTransform& body = AddPopupFrame(popup, "JoyRoomGateTitle", 430).body;
    const Image& stage = Kit::AddStage(body, "stage", Place::TopBand(4, 170));
    AddImage(stage, "room", Place::Center(0, 0, 170, 170), Sprite::Portrait("props/bar"));
    AddLocalizedText(body, "hint", Place::TopBand(184, 80, 8), "JoyRoomGateHint", theme.body);
    const Place place = Place::Bottom(0, 4, 220, 72);
    const MyButton& advert = AddAdButton(body, "advert", place);
    const MyButton& ticket = AddTicketButton(body, "ticket", place);
    advert.button->onClickAuthored.Add(popup, &JoyroomShowADPopup::AdBtn);
    ticket.button->onClickAuthored.Add(popup, &JoyroomShowADPopup::TicketBtn);
    ticket._text->SetText("1");
    popup.adBtn = advert.Self();
    popup.ticketBtn = ticket.Self();
}

void BuildLockNotice(Object& root) {
    const Theme& theme = Theme::Get();
    auto& popup = root.Add<JoyRoomUnlockPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "JoyRoomLockedTitle", 400);
    popup.icon = AddImage(frame.body, "icon", Place::TopBand(4, 150), Sprite("lock")).Self();
    AddLocalizedText(frame.body, "message", Place::TopBand(164, 80, 8), "unlockTheJoyRoomToImproveTheEmployeesMood",
                     theme.body);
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
