/*
 * Builds the popup with the guard's portrait on a stage, a hint and an advert-or-ticket choice,
 * and registers it for its window type.
 */
#include "content/windows/GuardWindow.h"

#include "content/windows/PopupFrame.h"
#include "game/bookstore/Sumo.h"

namespace Quillmont {
namespace {

constexpr float kHeight = 450;
constexpr float kStageHeight = 190;

void BuildSumoPopup(Object& root) {
    auto& popup = root.Add<SumoPopup>();
    const RectTransform& body = AddPopupFrame(popup, "SumoTitle", kHeight).body;
    const Image& stage = AddStageAndHint(body, kStageHeight, "SumoHint", 80);
    AddImage(stage, "guard", Place::Center(0, 0, 180, 180), Sprite::Portrait("people/sumo"));
    // Both callbacks are the same Claim, so the call itself does not tell which way was taken.
    AddAdvertOrTicket(popup, body, Place::Bottom(0, 4, 220, 72), &SumoPopup::Claim, &SumoPopup::Claim);
}

} // namespace

void RegisterGuardWindow() {
    RegisterWindow<SumoPopup>(WindowType::SumoPopUp, BuildSumoPopup, [](SumoPopup&) {});
}

} // namespace Quillmont
