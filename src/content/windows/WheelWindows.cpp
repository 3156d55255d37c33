/*
 * Builds the prize wheel's window from data/SpinWheel.json and registers its template. The popup
 * builder lays out the frame, lets AddWheel assemble the disc, and joins three buttons to the
 * controller that it adds to the same root. AddWheel creates no wedges, lines or prize pieces
 * itself: it hands SpinWheel their builders, the parents to put them under and the list of pieces.
 * Popup, controller and wheel refer to one another, so each must exist before the assignments that
 * link it.
 */
#include "content/windows/WheelWindows.h"

#include "content/windows/PopupFrame.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Data.h"
#include "engine/motion/Tween.h"
#include "game/wheel/SpinWheelController.h"

namespace Quillmont {
namespace {

using SpinWheelSpace::SpinWheel;
using SpinWheelSpace::WheelPiece;

// The wheel's square in layout units. The lights' circle and the dividing lines are computed from
// it, so they follow a change of size.
constexpr float kWheelSize = 430;
constexpr float kRimWidth = 18;
constexpr float kLightSize = 14;
// Keep this even. The lights alternate in colour, so with 15 of them numbers 14 and 0 would be
// cream neighbours at the top.
constexpr int kLights = 16;
constexpr Vec2 kPointerSize{46, 62};
// Also the colour of a piece whose own colour in the data cannot be parsed.
constexpr Color kCream = Color::Hex(0xFFF4DF);
constexpr Color kGold = Color::Hex(0xFFC933);

// All three spin buttons take this one rectangle, so they replace each other instead of standing
// side by side.
Place ButtonPlace() {
    return Place::Bottom(0, 4, 250, 78);
}

/// A piece reaches from the wheel's centre, which is its pivot, to the rim, where its icon sits.
void BuildPiece(Object& root) {
    const Theme& theme = Theme::Get();
    root.Add<RectTransform>().SetPlace(Place::Fill());
    RectTransform& body = AddRect(root, "body", Place::Center(0, 80, 100, 160).Pivot(0.5f, 0));
    AddLocalizedText(body, "label", Place::Top(0, 64, 70, 44), {}, theme.price.Sized(18).Wrapped());
    AddText(body, "amount", Place::Top(0, 64, 130, 40), "", theme.price.Sized(30));
    AddImage(body, "icon", Place::Top(0, 10, 56, 56));
}

/// A wedge of the disc, whose share and colour the wheel sets.
void BuildSlice(Object& root) {
    Image& slice = AddShape(root.Add<RectTransform>().SetPlace(Place::Fill()).Self(), "slice", Place::Fill(),
                            {.face = Color{}, .radius = ShapeStyle::kRound});
    // A clockwise fill lets one full circle show just a part of itself, so the same template
    // serves for a share of any size.
    slice.fillMethod = FillMethod::Clockwise;
}

void BuildLine(Object& root) {
    // The line is half the wheel long and its middle lies a quarter of the wheel from the centre:
    // 215 long at 107.5, it runs from 0 to 215.
    AddShape(root.Add<RectTransform>().Self(), "line", Place::Center(0, kWheelSize / 4, 5, kWheelSize / 2),
             {.face = kCream, .radius = 2});
}

/// The rim with its lights, the turning disc and the pointer at the top.
SpinWheel& AddWheel(UiParent parent, const Data& data) {
    const Theme& theme = Theme::Get();
    RectTransform& area = AddRect(parent, "wheel", Place::Top(0, 24, kWheelSize, kWheelSize));
    // Lights and disc are laid out by angle around the centre, so the wheel must keep its
    // orientation in a mirrored layout.
    area.SetMirroring(Mirroring::Never);
    AddShape(area, "shadow", Place::Center(0, -8, kWheelSize, kWheelSize),
             {.face = Color{0, 0, 0, 0.18f}, .radius = ShapeStyle::kRound});
    AddShape(area, "rim", Place::Fill(), {.face = theme.ink, .radius = ShapeStyle::kRound});
    for (int i = 0; i < kLights; ++i) {
        const float angle = glm::radians(360.0f / kLights * float(i));
        // Half the rim's width inside the edge, which centres the lights on the rim: 215 - 9 =
        // 206. With steps of 22.5 degrees, light 0 lies at (0, 206) and light 4 at (206, 0).
        const float radius = kWheelSize / 2 - kRimWidth / 2;
        AddShape(area, "light",
                 Place::Center(radius * std::sin(angle), radius * std::cos(angle), kLightSize, kLightSize),
                 {.face = i % 2 ? kGold : kCream, .radius = ShapeStyle::kRound});
    }
    RectTransform& disc = AddRect(area, "disc", Place::Fill(kRimWidth));
    auto& wheel = disc.Self().Add<SpinWheel>();
    wheel.wheelCircle = disc.Self();
    wheel.slicesParent = AddRect(disc, "slices").Self();
    wheel.linesParent = AddRect(disc, "lines").Self();
    wheel.wheelPiecesParent = AddRect(disc, "pieces").Self();
    wheel.sliceTemplate = {"WheelSlice", BuildSlice};
    wheel.lineTemplate = {"WheelLine", BuildLine};
    wheel.wheelPieceTemplate = {"WheelPiece", BuildPiece};
    wheel.pieceMinSize = {84, 176};
    wheel.pieceMaxSize = {120, 196};
    wheel.spinDuration = data.Get<int>("spinSeconds");
    for (const Data& piece : data["pieces"].Items()) {
        // Each piece adds one entry to both lists, so an index means the same prize in either. The
        // fallback colour keeps them in step.
        wheel.wheelPieces.emplace_back(piece);
        wheel.pieceColours.push_back(Color::Parse(piece.Get<std::string>("colour")).value_or(kCream));
    }
    // Hub, star and pointer are children of the area and not of the disc, so they stay still while
    // the disc turns.
    AddShape(area, "hub", Place::Center(0, 0, 74, 74),
             {.face = kCream, .radius = ShapeStyle::kRound, .outline = theme.ink, .outlineWidth = 6});
    wheel.rewardPoint = AddImage(area, "star", Place::Center(0, 0, 40, 40), Sprite("star")).Self();
    AddImage(area, "pointer", Place::Top(0, -26, kPointerSize.x, kPointerSize.y), Sprite("wheel_pointer"));
    // The source gets no clip of its own, as the wheel holds the tick. Its range stays 0, so
    // loudness does not depend on a camera.
    auto& tick = area.Self().Add<AudioSource>();
    wheel.audioSource = tick;
    wheel.tickAudioClip = AudioClip("wheel_tick");
    return wheel;
}

// Adds the controller's method to the click event and returns the inner Button, which is what the
// controller's fields are given.
Button& Bound(MyButton& button, SpinWheelController& controller, void (SpinWheelController::*press)()) {
    button.button->onClickAuthored.Add(controller, press);
    return *button.button;
}

void BuildSpinWheelPopup(Object& root) {
    const Data& data = Data::Load("data/SpinWheel.json");
    auto& popup = root.Add<SpinWheelPopup>();
    popup.enableEscape = false;
    // One number from the data serves both as the popup's requirement and as the text on the
    // ticket button, so the two cannot differ.
    popup.adsNeedNum = data.Get<int>("ticketsPerSpin");
    const PopupFrame frame = AddPopupFrame(popup, WordIDs::ChanceWheel, 640);
    auto& controller = root.Add<SpinWheelController>();
    popup.controller = controller;
    controller.spinPop = popup;
    controller.closeBtn = frame.close;
    controller.spinWheel = AddWheel(frame.body, data);

    controller.uiFreeSpinButton = Bound(AddPlainButton(frame.body, "free", ButtonPlace(), WordIDs::Spin), controller,
                                        &SpinWheelController::SpinFreeButton);
    controller.uiADSpinButton =
        Bound(AddAdButton(frame.body, "advert", ButtonPlace()), controller, &SpinWheelController::SpinButton);
    MyButton& ticket = AddTicketButton(frame.body, "ticket", ButtonPlace());
    ticket.SetText(std::to_string(popup.adsNeedNum));
    controller.uiTicketButton = Bound(ticket, controller, &SpinWheelController::SpinByTicket);
    // It would otherwise cover the same place as the other two from the start.
    ticket.Self().Hide();
    popup.adsBtn = controller.uiADSpinButton;
    popup.ticketBtn = controller.uiTicketButton;

    controller.cAnim = AddCurrencyAnim(popup);
    controller.cashSprite = Sprite("cash");
    controller.gemSprite = Sprite("gem");
    controller.ticketSprite = Sprite("ticket");
}

} // namespace

// No filler is passed, so the sample that RegisterWindow adds opens the popup just as built.
void RegisterWheelWindows() {
    RegisterWindow(WindowType::SpinWheelPopup, BuildSpinWheelPopup);
}

} // namespace Quillmont
