// What every popup's template starts from.
//
//     void BuildGiftPopup(Object& root) {
//         auto& popup = root.Add<GiftPopup>();
//         const PopupFrame frame = AddPopupFrame(popup, WordIDs::Reward, 420);
//         popup.adBtn = AddAdButton(frame.body, "advert", Place::Bottom(0, 0, 220, 72));
//     }
//     RegisterWindow<GiftPopup>(WindowType::Gift, BuildGiftPopup, [](GiftPopup& popup) { popup.FillPopup(250); });
#pragma once

#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "content/windows/WindowRegistry.h"
#include "game/hud/CurrencyAnim.h"
#include "packages/windows/MyButton.h"
#include "packages/windows/Popup.h"

namespace Quillmont {

/// The tallest frame that leaves the banner free on the shortest screen.
inline constexpr float kTallestPopup = 810;

struct PopupFrame {
    RectTransform& panel;
    RectTransform& body;
    LocalizationTextMeshProComponent& title;
    Button& close; ///< Runs the popup's `ClosePanel`; `close.onClickAuthored.RemoveAllOf(popup)` undoes that.
};

/// Gives the popup's object its canvas, animator, sounds and a framed card with a ribbon and a close button.
PopupFrame AddPopupFrame(Popup& popup, TextId title, float height, float width = Kit::kWindowWidth);
/// The same without the card, for a window that has a shape of its own.
void AddWindowCanvas(Window& window);
/// Its icons fly above all windows, and go with `host`, which is on a screen canvas.
CurrencyAnim& AddCurrencyAnim(UiParent host);
/// One for each scene that shows windows.
void AddUnderlay(Object& root);

// A button about as high as it is wide has its icon above its label, and a wide one has it before.
MyButton& AddCashButton(UiParent parent, std::string name, const Place& place);
MyButton& AddGemButton(UiParent parent, std::string name, const Place& place);
MyButton& AddTicketButton(UiParent parent, std::string name, const Place& place);
/// Reads "Free", and has the gauge and the loading mark.
MyButton& AddAdButton(UiParent parent, std::string name, const Place& place);
MyButton& AddPlainButton(UiParent parent, std::string name, const Place& place, TextId label, Tone tone = Tone::Green,
                         Sprite icon = {});
/// A muted slot where a window's buy or use buttons stand. It keeps the button's row in view, telling what to do,
/// while none of `buttons` shows (nothing picked yet, or the pick is already in use), and steps aside when one does.
class ButtonSlot final : public Component {
public:
    std::vector<Ref<Object>> buttons;
    Ref<Object> face;

private:
    void OnLateUpdate() override;
};

/// Add it before the buttons, then list them in its `buttons`.
ButtonSlot& AddButtonSlot(UiParent parent, const Place& place, TextId hint);

/// The stage for a popup's picture along the top of its body, `stageHeight` high, and its hint under it. Returns the
/// stage.
const Image& AddStageAndHint(UiParent body, float stageHeight, TextId hint, float hintHeight);

/// The advert button and, in its place, the ticket button that the popup shows instead while the player has tickets.
/// They are the popup's `adBtn` and `ticketBtn`.
template <class P>
void AddAdvertOrTicket(P& popup, UiParent parent, const Place& place, void (P::*advert)(), void (P::*ticket)()) {
    MyButton& advertButton = AddAdButton(parent, "advert", place);
    advertButton.button->onClickAuthored.Add(popup, advert);
    MyButton& ticketButton = AddTicketButton(parent, "ticket", place);
    ticketButton.button->onClickAuthored.Add(popup, ticket);
    ticketButton._text->SetText("1");
    popup.adBtn = advertButton.Self();
    popup.ticketBtn = ticketButton.Self();
}

} // namespace Quillmont
