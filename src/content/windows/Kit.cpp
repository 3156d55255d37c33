/*
 * Assembles the common pieces of the interface, from whole windows down to badges, out of shapes,
 * images and texts styled by the shared Theme. Each function creates its objects under the given
 * parent and returns references to the parts a caller may want to change. Larger pieces are made
 * of smaller ones: a window uses the ribbon and the icon button, a slider uses the bar, and the
 * button makers end in MakeButton. Many sizes are worked out from the size of a part just made, so
 * a parent must have its size before its content is added. Parts made later lie over earlier ones,
 * so the order of the calls is the order of the layers.
 */
#include "content/windows/Kit.h"

#include "engine/audio/Audio.h"

namespace Quillmont {
namespace {

constexpr float kSinkDepth = 4;
constexpr int kJoystickOrder = -10;

void PlayClick() {
    Audio::PlayEffect(AudioClip("button"));
}

/// The part of a button that is above its edge, less a margin.
Place OnFace(const Image& face, float margin) {
    // The bottom margin grows by the edge: a margin of 4 on a face with an edge of 6 leaves 10
    // below. The edge is read now, so the face must already have its final shape.
    return Place::Fill(margin, margin, margin, margin + face.shape.edgeHeight);
}

Image& AddButtonFace(UiParent parent, std::string name, const Place& place, Tone tone) {
    return AddShape(parent, std::move(name), place, Theme::Get().ButtonShape(tone));
}

constexpr Vec2 kCloseSize{55, 57};
constexpr Vec2 kCloseOutset{7, 20}; ///< How far the close button stands out of the window's corner.
constexpr float kRibbonHeight = 70;
constexpr float kRibbonTailShare = 0.8f;  ///< Of the ribbon's height, the size of a tail.
constexpr float kRibbonTailOutset = 0.6f; ///< Of a tail's size, how far it stands out of the ribbon's end.
constexpr float kWidestRibbon = 300;
constexpr float kRibbonToClose = 20; ///< Between a ribbon's tail and the close button, however narrow the window.

/// The ribbon's width, without its tails, in a window that wide.
float RibbonWidth(float window) {
    // A tail stands out by 0.6 * 0.8 * 70 = 33.6, and the close button reaches 55 - 7 = 48 into
    // the window. The room is taken off both sides because the ribbon is centred. A window of 504
    // leaves 300.8, cut to 300; one of 450 leaves 246.8. At about 203 nothing is left, so windows
    // must be wider than that.
    const float tail = kRibbonTailOutset * kRibbonTailShare * kRibbonHeight;
    const float closeReach = kCloseSize.x - kCloseOutset.x;
    return std::min(kWidestRibbon, window - 2 * (closeReach + kRibbonToClose + tail));
}

constexpr float kMarkerSize = 50;
constexpr float kGoalMarkerSize = 64;

EdgeMarker& AddMarker(Object& target, Sprite icon, ShapeStyle skin, float size) {
    auto& marker = target.Add<EdgeMarker>();
    skin.radius = ShapeStyle::kRound;
    // The marker is not built here but by this function when the EdgeMarker calls it, so it keeps
    // its own copies of the icon, skin and size. The icon is copied again inside, which lets the
    // function run more than once.
    marker.buildMarker = [icon = std::move(icon), skin, size](Object& root) {
        // The tip stands off the pointer's origin, so turning the pointer swings it round the
        // disc. For a disc of 50 its centre is 30 out and its inner side 15, within the disc's
        // radius of 25; the disc is added later and covers the overlap.
        AddImage(AddRect(root, "pointer"), "tip", Place::Center(0, size / 2 + 5, 30, 30), Sprite("marker_tip"));
        const Image& disc = AddShape(root, "disc", Place::Sized(size, size), skin);
        AddImage(disc, "icon", OnFace(disc, 8), icon);
    };
    return marker;
}

} // namespace

WindowParts Kit::AddWindow(Object& root, std::string title, float height, float width) {
    const Theme& theme = Theme::Get();
    // A root that already has a canvas keeps it, so a caller can set one up beforehand.
    if (!root.Find<Canvas>()) AddScreenCanvas(root);
    auto& panel = AddRect(root, "panel", Place::Center(0, 0, width, height)).SetMirroring(Mirroring::WithLanguage);
    // The shadow reaches 17 below the panel and the edge 9, and the face covers the rest of both.
    // The shadow alone lets the pointer through, as it is no part of the window to touch.
    AddShape(panel, "shadow", Place::BottomBand(-17, 80), theme.shadow).blocksPointer = false;
    AddShape(panel, "edge", Place::BottomBand(-9, 80), theme.windowEdge);
    AddShape(panel, "face", Place::Fill(), theme.window);
    // The margin is 14 at the sides and bottom and 62 - 14 = 48 at the top, so a window of 504 by
    // 690 has a body of 476 by 628. The ribbon starts 32 above the panel and comes down to 38,
    // which leaves 10 above the body.
    const float margin = kWindowTrim.x / 2;
    auto& body = AddRect(panel, "body", Place::Fill(margin, kWindowTrim.y - margin, margin, margin));
    Text& heading = AddRibbon(panel, Place::Top(0, -32, RibbonWidth(width), kRibbonHeight), std::move(title));
    Button& close =
        AddIconButton(panel, "close", Place::TopRight(-kCloseOutset.x, -kCloseOutset.y, kCloseSize.x, kCloseSize.y),
                      Sprite("x"), Tone::Red);
    return {panel, heading, close, body};
}

Text& Kit::AddRibbon(UiParent parent, const Place& place, std::string title) {
    const Theme& theme = Theme::Get();
    // The ribbon is never mirrored, since its two tails already make it symmetrical. There is one
    // tail picture, and the right one is flipped by a scale of -1.
    auto& ribbon = AddRect(parent, "ribbon", place).SetMirroring(Mirroring::Never);
    const float tail = ribbon.Size().y * kRibbonTailShare;
    AddImage(ribbon, "left", Place::BottomLeft(-kRibbonTailOutset * tail, 0, tail, tail), Sprite("ribbon_tail"));
    AddImage(ribbon, "right", Place::BottomRight(-kRibbonTailOutset * tail, 0, tail, tail), Sprite("ribbon_tail"))
        .Self()
        .SetLocalScale({-1, 1, 1});
    // Added after the tails, the face hides their inner ends: at a height of 70 a tail is 56 wide,
    // of which 33.6 shows.
    const Image& face = AddShape(ribbon, "face", Place::Fill(), theme.ribbon);
    return AddText(ribbon, "title", Place::Fill(14, 2, 14, face.shape.edgeHeight), std::move(title), theme.title);
}

Image& Kit::AddDimmer(UiParent parent, std::string name) {
    // The dimmer reaches 2 past its parent on each side, so no bright line is left along the
    // border.
    return AddShape(parent, std::move(name), Place::Fill(-2), {.face = Theme::Get().dimmer});
}

Image& Kit::AddPanel(UiParent parent, std::string name, const Place& place) {
    return AddShape(parent, std::move(name), place, Theme::Get().panel);
}

Image& Kit::AddStage(UiParent parent, std::string name, const Place& place) {
    const Theme& theme = Theme::Get();
    Image& stage = AddShape(parent, std::move(name), place, theme.stage);
    stage.shape.pattern = ShapeStyle::Pattern::Rays;
    // The floor has the stage's full size and is only filled to 24 percent of its height, so its
    // outline follows the stage's at whatever size.
    Image& floor = AddShape(stage, "floor", Place::Fill(), theme.stageFloor);
    floor.fillMethod = FillMethod::Vertical;
    floor.SetFill(0.24f);
    return stage;
}

// Call this once for a face, as each call adds another Button and another click sound. The sound
// is attached before the caller gets the button, so it precedes the caller's own handlers.
Button& Kit::MakeButton(Graphic& face) {
    auto& button = face.Self().Add<Button>();
    button.sinkDepth = kSinkDepth;
    button.greysOut = true;
    button.onClickAuthored.Add(button, PlayClick);
    return button;
}

ButtonParts Kit::AddButton(UiParent parent, std::string name, const Place& place, std::string label, Tone tone,
                           Sprite icon) {
    Image& face = AddButtonFace(parent, std::move(name), place, tone);
    const auto& content = AddRow(face, "content", OnFace(face, 4), {.spacing = 6});
    // Say the place is 220 by 72 and the edge 6: the content is 212 by 58 and the room 204 by 58.
    // The icon is then 44, and the label's size is 30.16 cut to 28.
    const Vec2 room = content.Rect().Size() - Vec2{8, 0};
    const float iconSize = std::min(room.y, 44.0f);
    Image& picture = AddImage(content, "icon", Place::Sized(iconSize, iconSize), std::move(icon));
    // A missing icon is hidden, not left out, so that the returned parts can always refer to one.
    picture.Self().SetActive(bool(picture.sprite));
    const TextStyle style = Theme::Get().LabelOn(tone).Sized(std::clamp(room.y * 0.52f, 18.0f, 28.0f)).Fitted();
    // With an icon the label gives up the icon's width and 2 more: 204 - 46 = 158, and 44 + 6 +
    // 158 = 208 still fits the content's 212. The width is settled here and does not follow a
    // later change of icon.
    Text& text = AddText(content, "label", Place::Sized(room.x - (picture.sprite ? iconSize + 2 : 0), room.y),
                         std::move(label), style);
    return {MakeButton(face), face, picture, text};
}

ButtonParts Kit::AddPriceButton(UiParent parent, std::string name, const Place& place, std::string price, Tone tone,
                                Sprite icon) {
    Image& face = AddButtonFace(parent, std::move(name), place, tone);
    // The lower 36 are kept for the price, so a button 80 high has a picture 40 high.
    Image& picture = AddImage(face, "icon", Place::Fill(6, 4, 6, 36), std::move(icon));
    Text& text = AddText(face, "label", Place::BottomBand(11, 28, 6), std::move(price), Theme::Get().LabelOn(tone));
    return {MakeButton(face), face, picture, text};
}

Button& Kit::AddIconButton(UiParent parent, std::string name, const Place& place, Sprite icon,
                           std::optional<Tone> tone) {
    Image& face =
        tone ? AddButtonFace(parent, std::move(name), place, *tone) : AddPanel(parent, std::move(name), place);
    // The margin is 13 percent of the button's height, so the icon grows with it: a button 57 high
    // has a margin of about 7.4.
    AddImage(face, "icon", OnFace(face, face.Rect().Size().y * 0.13f), std::move(icon));
    return MakeButton(face);
}

TabParts Kit::AddTab(UiParent parent, std::string name, const Place& place, std::string label) {
    const Theme& theme = Theme::Get();
    Image& face = AddButtonFace(parent, std::move(name), place, Tone::Grey);
    // The orange face is 1 larger on each side, so no grey shows round it when it is unhidden. It
    // is added before the label, which therefore stays readable on top of it.
    Object& selected = AddButtonFace(face, "selected", Place::Fill(-1), Tone::Orange).Self().Hide();
    Text& text = AddText(face, "label", OnFace(face, 6), std::move(label), theme.price);
    Button& button = MakeButton(face);
    // MakeButton turned greying on; a tab that is switched off should keep its colours.
    button.greysOut = false;
    return {button, selected, text};
}

TileParts Kit::AddTile(UiParent parent, std::string name, const Place& place, Sprite icon, Tone tone) {
    Image& face = AddShape(parent, std::move(name), place, Theme::Get().TileShape(tone));
    return {face, AddImage(face, "icon", OnFace(face, face.Rect().Size().y * 0.08f), std::move(icon))};
}

RowParts Kit::AddListRow(UiParent parent, std::string name, Sprite icon, Tone tone, std::string title,
                         int buttonCount) {
    const Theme& theme = Theme::Get();
    constexpr float kButtonGap = 9;
    constexpr float kTextStart = 103;
    // The tile and the buttons are raised by half the edge, which centres them on the visible face
    // instead of on the face and its edge together.
    const float lift = theme.row.edgeHeight / 2;
    // Each button counts with a gap, one gap more than lies between them. Two buttons take 2 * 113
    // = 226 and the text ends 237 from the far side; with none it ends at 11.
    const float buttonsWidth = float(buttonCount) * (kRowButton.x + kButtonGap);
    const float textEnd = buttonsWidth + kGap;

    Image& face = AddShape(parent, std::move(name), Place::TopBand(0, kRowHeight), theme.row);
    const TileParts tile = AddTile(face, "tile", Place::Left(kGap, lift, 80, 82), std::move(icon), tone);
    Text& label = AddText(face, "name", Place::Fill(kTextStart, 12, textEnd, 67), std::move(title),
                          theme.name.Aligned(TextAlign::Start));
    // The top of 48 and the bottom of 19 leave 113 - 67 = 46 for the details.
    auto& details = AddRect(face, "details", Place::Fill(kTextStart, 48, textEnd, 19));
    auto& actions = AddRow(face, "actions", Place::Right(kGap, lift, buttonsWidth, kRowButton.y),
                           {.spacing = kButtonGap, .alignment{1, 0.5f}});
    return {face, tile.icon, label, details, actions};
}

StarsParts Kit::AddStars(UiParent parent, std::string name, const Place& place, int count) {
    StarsParts stars{AddRow(parent, std::move(name), place, {.spacing = 1, .alignment{0, 0.5f}})};
    // The stars are as large as the row is high, and the row's width is not checked: five stars of
    // 20 need 5 * 20 + 4 = 104.
    const float size = stars.row.Rect().Size().y;
    for (int i = 1; i <= count; ++i) {
        const Image& empty =
            AddImage(stars.row, "star" + std::to_string(i), Place::Sized(size, size), Sprite("star_empty"));
        // Each lit star is a child that fills its empty one, and lit[0] belongs to "star1".
        // Showing the first n of the list gives a rating of n.
        stars.lit.emplace_back(AddImage(empty, "lit", Place::Fill(), Sprite("star")).Self().Hide());
    }
    return stars;
}

BarParts Kit::AddBar(UiParent parent, std::string name, const Place& place, Tone tone) {
    const Theme& theme = Theme::Get();
    Image& track = AddShape(parent, std::move(name), place, theme.track);
    Image& fill = AddShape(track, "fill", Place::Fill(), theme.BarShape(tone));
    fill.fillMethod = FillMethod::Stretch;
    fill.SetFill(0);
    // The label hangs on the track and not on the fill, so it keeps its full width while the fill
    // changes, and it lies on top of it.
    return {track, fill, AddText(track, "label", Place::Fill(4, 0, 4, 0), "", theme.amount)};
}

LabelParts Kit::AddPill(UiParent parent, std::string name, const Place& place, std::string text) {
    Image& face = AddShape(parent, std::move(name), place, Theme::Get().track);
    return {face, AddText(face, "label", Place::Fill(3, 0, 3, 0), std::move(text), Theme::Get().tag)};
}

LabelParts Kit::AddBadge(UiParent parent, std::string text) {
    Image& face = AddShape(parent, "badge", Place::TopLeft(-8, -8, 27, 27), Theme::Get().badge);
    return {face, AddText(face, "label", Place::Fill(), std::move(text), Theme::Get().tag)};
}

Toggle& Kit::AddToggle(UiParent parent, std::string name, const Place& place) {
    const Theme& theme = Theme::Get();
    Object& root = AddImage(parent, std::move(name), place).Self();
    const Vec2 size = root.Get<RectTransform>().Size();
    auto& toggle = root.Add<Toggle>();
    toggle.offLook = AddShape(root, "off", Place::Fill(0, 3, 0, 3), theme.BarShape(Tone::Grey)).Self();
    toggle.onLook = AddShape(root, "on", Place::Fill(0, 3, 0, 3), theme.BarShape(Tone::Green)).Self().Hide();
    // The knob is a square of the toggle's height. On a toggle of 84 by 44 it travels (84 - 44) /
    // 2 = 20 to either side of the middle.
    toggle.knob = AddShape(root, "knob", Place::Sized(size.y, size.y), theme.knob).Rect();
    toggle.knobTravel = (size.x - size.y) / 2;
    // A toggle does not go through MakeButton, so it gets the click sound here.
    toggle.onTapped.Add(toggle, PlayClick);
    return toggle;
}

Slider& Kit::AddSlider(UiParent parent, std::string name, const Place& place, Tone tone) {
    constexpr float kKnob = 36;
    constexpr float kTrack = 18;
    const Image& area = AddImage(parent, std::move(name), place);
    // The track is centred in the area: at a height of 44 the margin is (44 - 18) / 2 = 13. An
    // area lower than 18 would make it negative.
    const float margin = (area.Rect().Size().y - kTrack) / 2;
    const BarParts bar = AddBar(area, "track", Place::Fill(kTrack / 2, margin, kTrack / 2, margin), tone);
    // The rail is shorter by half a knob at each end, so a handle centred on the rail's end just
    // reaches the area's border and does not stand out of it.
    const auto& rail = AddRect(area, "rail", Place::Fill(kKnob / 2, 0, kKnob / 2, 0));
    auto& slider = area.Self().Add<Slider>();
    slider.fill = bar.fill;
    slider.handle = AddShape(rail, "handle", Place::Sized(kKnob, kKnob), Theme::Get().knob).Rect();
    return slider;
}

TextField& Kit::AddField(UiParent parent, std::string name, const Place& place, std::string placeholder) {
    const Theme& theme = Theme::Get();
    const Image& face = AddShape(parent, std::move(name), place, theme.field);
    face.Self().Add<ClipArea>();
    // The placeholder and the typed text share this place, so they begin at the same point. Text
    // too long for it shows its end, and the clip area cuts off what runs out of the field.
    const Place inside = Place::Fill(14, 4, 14, 4);
    auto& field = face.Self().Add<TextField>();
    field.placeholder = AddText(face, "placeholder", inside, std::move(placeholder), theme.name.Colored(theme.softInk));
    field.label = AddText(face, "label", inside, "", theme.name.Literal().Overflowing(Overflow::ShowEnd));
    return field;
}

Joystick& Kit::AddJoystick(Object& parent) {
    const Theme& theme = Theme::Get();
    const Canvas& canvas = AddScreenCanvas(parent.AddChild("joystick"), kJoystickOrder);
    // The area fills the whole canvas, so a touch can start anywhere that no canvas in front has
    // taken.
    auto& stick = AddImage(canvas, "area", Place::Fill()).Self().Add<Joystick>();
    stick.ring = AddShape(stick, "ring", Place::Sized(124, 124), theme.stickRing).Self().Hide();
    // The knob is a child of the ring, so it is hidden, shown and moved with it.
    stick.knob = AddShape(stick.ring, "knob", Place::Sized(58, 60), theme.stickKnob).Self();
    // At its full reach of 48 the knob, 58 wide, extends to 48 + 29 = 77 from the centre, 15 past
    // the ring's radius of 62.
    stick.reach = 48;
    return stick;
}

EdgeMarker& Kit::AddEdgeMarker(Object& target, Sprite icon) {
    return AddMarker(target, std::move(icon), Theme::Get().panel, kMarkerSize);
}

EdgeMarker& Kit::AddGoalMarker(Object& target) {
    // This is a copy, so the changes below leave the theme's blue buttons as they are. They must
    // come before AddMarker, which stores the skin by value.
    ShapeStyle skin = Theme::Get().ButtonShape(Tone::Blue);
    skin.outline = Color{};
    skin.outlineWidth = 3;
    skin.shine = 0;
    EdgeMarker& marker = AddMarker(target, Sprite("star"), skin, kGoalMarkerSize);
    // One step above the order an EdgeMarker starts with puts this marker over the ordinary ones.
    ++marker.sortingOrder;
    return marker;
}

} // namespace Quillmont
