/*
 * Assembles the parts that popups share: the window canvas, the framed card, the dimmer behind
 * windows, the layer for flying icons and the buttons with a price or an icon. The priced buttons
 * go through AddPricedButton, which picks a layout from the button's shape, and then through Wrap,
 * which puts a MyButton on the face and fills in its references. ButtonSlot works at run time
 * instead, checking its buttons again and again to decide whether its own face shows.
 */
#include "content/windows/PopupFrame.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "packages/windows/WindowUnderlay.h"

namespace Quillmont {
namespace {

constexpr float kLiftAboveBanner = 24;
constexpr int kFlyingIconsOrder = 20;
constexpr float kWideButtonAspect = 1.7f;
constexpr Color kGaugeShade{0, 0, 0, 0.2f};

MyButton& Wrap(const ButtonParts& parts) {
    auto& button = parts.face.Self().Add<MyButton>();
    button.button = parts.button;
    button._text = button._textobject = parts.label;
    button._icon = parts.icon;
    button.freeText = LocalizationManager::GetTranslatedText("Free");

    // Takes the face's own corner radius, so that the shade keeps to the button's outline. It
    // starts empty and hidden.
    Image& gauge =
        AddShape(parts.face, "gauge", Place::Fill(), {.face = kGaugeShade, .radius = parts.face.shape.radius});
    gauge.fillMethod = FillMethod::Clockwise;
    gauge.SetFill(0);
    gauge.Self().Hide();
    button._filledImg = gauge;
    return button;
}

MyButton& AddPricedButton(UiParent parent, std::string name, const Place& place, Tone tone, const char* icon) {
    // A place whose left and right anchors differ stretches with its parent, so its size doesn't
    // tell its width, and it counts as wide. With equal anchors the size decides: 104 by 70 is not
    // wide, as 104 is below 1.7 * 70 = 119.
    const bool wide = place.anchorMin.x != place.anchorMax.x || place.size.x > kWideButtonAspect * place.size.y;
    const auto add = wide ? &Kit::AddButton : &Kit::AddPriceButton;
    return Wrap(add(parent, std::move(name), place, "", tone, Sprite(icon)));
}

} // namespace

void AddWindowCanvas(Window& window) {
    AddScreenCanvas(window.Self());
    window.Self().Add<CanvasGroup>();
    window.animator = window.Self().Add<Animator>("window");
    window.openSound = AudioClip("window_open");
    window.closeSound = AudioClip("window_close");
}

PopupFrame AddPopupFrame(Popup& popup, TextId title, float height, float width) {
    AddWindowCanvas(popup);
    const WindowParts parts = Kit::AddWindow(popup.Self(), "", height, width);
    parts.panel.SetAnchoredPosition({0, kLiftAboveBanner});
    popup.panel = parts.panel.Self();
    parts.close.onClickAuthored.Add(popup, &Popup::ClosePanel);
    return {parts.panel, parts.body, Localize(parts.title, std::move(title)), parts.close};
}

CurrencyAnim& AddCurrencyAnim(UiParent host) {
    Object& layer = AddRect(host, "flyingIcons").SetMirroring(Mirroring::Never).Self();
    // A canvas of its own gives the icons their own sorting order, whatever their place among the
    // host's children.
    layer.Add<Canvas>(CanvasSpace::Screen, kFlyingIconsOrder);
    auto& anim = layer.Add<CurrencyAnim>();
    anim.parent = layer;
    anim.icon = Sprite("cash");
    return anim;
}

void AddUnderlay(Object& root) {
    auto& underlay = root.AddChild("underlay").Add<WindowUnderlay>();
    underlay.mCanvas = AddScreenCanvas(underlay.Self());
    underlay.underlay = Kit::AddDimmer(underlay);
    // Off at first, so that the scene is not darkened before a window needs it.
    underlay.underlay->SetEnabled(false);
    underlay.underlayButton = underlay.underlay->Self().Add<Button>();
}

MyButton& AddCashButton(UiParent parent, std::string name, const Place& place) {
    return AddPricedButton(parent, std::move(name), place, Tone::Green, "cash");
}

MyButton& AddGemButton(UiParent parent, std::string name, const Place& place) {
    return AddPricedButton(parent, std::move(name), place, Tone::Violet, "gem");
}

MyButton& AddTicketButton(UiParent parent, std::string name, const Place& place) {
    MyButton& button = AddPricedButton(parent, std::move(name), place, Tone::Orange, "ticket");
    button.SetText("1");
    return button;
}

MyButton& AddAdButton(UiParent parent, std::string name, const Place& place) {
    MyButton& button = AddPricedButton(parent, std::move(name), place, Tone::Blue, "ad");
    button.SetText(button.freeText);
    button._loading = AddImage(button, "loading", Place::TopRight(-5, -5, 28, 28), Sprite("clock")).Self().Hide();
    return button;
}

MyButton& AddPlainButton(UiParent parent, std::string name, const Place& place, TextId label, Tone tone, Sprite icon) {
    return Wrap(Kit::AddButton(parent, std::move(name), place, LocalizationManager::GetTranslatedText(label), tone,
                               std::move(icon)));
}

// Runs late in the frame, after ordinary updates have shown or hidden the buttons. Null references
// are skipped, and with an empty list nothing covers the slot, so its face shows.
void ButtonSlot::OnLateUpdate() {
    const bool covered =
        std::ranges::any_of(buttons, [](const Ref<Object>& button) { return button && button->IsActive(); });
    if (face) face->SetActive(!covered);
}

// The component sits on the area, with the face as a child. If it sat on the face, hiding the face
// would also stop the updates that bring it back.
ButtonSlot& AddButtonSlot(UiParent parent, const Place& place, TextId hint) {
    const Theme& theme = Theme::Get();
    const RectTransform& area = AddRect(parent, "buttonSlot", place);
    const Image& face = AddShape(area, "face", Place::Fill(), theme.well);
    AddLocalizedText(face, "hint", Place::Fill(12, 4, 12, 4), std::move(hint), theme.note.Sized(20).Fitted());
    auto& slot = area.Self().Add<ButtonSlot>();
    slot.face = face.Self();
    return slot;
}

const Image& AddStageAndHint(UiParent body, float stageHeight, TextId hint, float hintHeight) {
    // With a height of 220 the stage spans 4 to 224 and the hint starts at 234, 10 below it.
    const Image& stage = Kit::AddStage(body, "stage", Place::TopBand(4, stageHeight));
    AddLocalizedText(body, "hint", Place::TopBand(stageHeight + 14, hintHeight, 8), std::move(hint), Theme::Get().body);
    return stage;
}

} // namespace Quillmont
