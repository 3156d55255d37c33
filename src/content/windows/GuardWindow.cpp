#include "content/windows/GuardWindow.h"

#include "content/windows/PopupFrame.h"
#include "game/bookstore/Sumo.h"

namespace Quillmont {
namespace {

constexpr float kHeight = 450;
constexpr float kStageHeight = 190;

void BuildSumoPopup(Object& root) {
    const Theme& theme = Theme::Get();
    auto& popup = root.Add<SumoPopup>();
    const RectTransform& body = AddPopupFrame(popup, "SumoTitle", kHeight).body;
    const Image& stage = Kit::AddStage(body, "stage", Place::TopBand(4, kStageHeight));
    AddImage(stage, "guard", Place::Center(0, 0, 180, 180), Sprite::Portrait("people/sumo"));
    AddLocalizedText(body, "hint", Place::TopBand(kStageHeight + 14, 80, 8), "SumoHint", theme.body);
    const Place place = Place::Bottom(0, 4, 220, 72);
    MyButton& advert = AddAdButton(body, "advert", place);
    advert.button->onClickAuthored.Add(popup, &SumoPopup::Claim);
    MyButton& ticket = AddTicketButton(body, "ticket", place);
    ticket.button->onClickAuthored.Add(popup, &SumoPopup::Claim);
    ticket._text->SetText("1");
    popup.adBtn = advert.Self();
    popup.ticketBtn = ticket.Self();
}

} // namespace

void RegisterGuardWindow() {
    RegisterWindow<SumoPopup>(WindowType::SumoPopUp, BuildSumoPopup, [](SumoPopup&) {});
}

} // namespace Quillmont
