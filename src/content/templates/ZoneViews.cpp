/*
 * Builds the floor graphics of zones: a child with an UnlockZoneView, a square canvas just above
 * the floor, and shapes whose references are handed to that view. Colours are looked up by name in
 * a data file. The parts that show the way of paying follow the view's onLookChanged event, and
 * the shape given to the view as its filler starts empty.
 */
#include "content/templates/ZoneViews.h"

#include "content/windows/Localized.h"
#include "content/windows/Theme.h"
#include "engine/ui/Ui.h"

namespace Quillmont {
namespace {

constexpr float kHeight = 0.09f; ///< Above rugs and marks.
constexpr float kSide = 132;     ///< Canvas pixels, whatever the size on the floor.
constexpr float kRadius = 24;
constexpr float kBandShare = 0.42f;
constexpr float kWaitingBeatSeconds = 0.5f;
constexpr Color kWhite{1, 1, 1, 1};

// Besides the fixed names, the name of a PurchaseType is a key too, so each way of paying that a
// view reports is looked up under its own name.
Color ZoneColor(std::string_view name) {
    return Data::Load("data/ZoneViews.json").Get<Color>(name);
}

/// Edge markers keep off it, and so do speech bubbles.
Object& AddFloorCanvas(UnlockZoneView& view, float side) {
    // The last argument scales canvas pixels to the floor: a side of 1.32 gives 1.32 / 132 = 0.01.
    // Children can therefore be laid out in 132 pixels for a zone of whatever size.
    Object& canvas =
        AddWorldCanvas(view.Self(), "canvas", kUp * kHeight, Vec2(kSide), CanvasSpace::Floor, side / kSide).Self();
    canvas.Add<MarkerObstacle>();
    return canvas;
}

void AddFill(UnlockZoneView& view, Object& canvas, const ShapeStyle& shape, FillMethod method) {
    Image& fill = AddShape(canvas, "fill", Place::Fill(), shape);
    fill.color = ZoneColor("fill");
    fill.fillMethod = method;
    fill.SetFill(0);
    view._borderFiller = fill;
}

/// Returns the ground, which the filling rim lies over.
Image& AddDisc(UnlockZoneView& view, Object& canvas) {
    // The transparent face leaves just the rim. Ground and fill share this style, so the fill
    // covers the ground's rim exactly, and a caller may colour the ground's face without touching
    // the fill.
    const ShapeStyle rim{.face = kTransparent, .radius = ShapeStyle::kRound, .outline = kWhite, .outlineWidth = 10};
    Image& ground = AddShape(canvas, "ground", Place::Fill(), rim);
    AddFill(view, canvas, rim, FillMethod::Clockwise);
    return ground;
}

/// The currency and the amount, side by side.
void AddPrice(UnlockZoneView& view, Object& canvas, const Place& place) {
    const float height = place.size.y;
    LayoutGroup& row = AddRow(canvas, "tag", place, {.spacing = 2});
    view.priceIcon = AddImage(row, "currency", Place::Sized(height, height));

    Image& waiting = AddImage(row, "waiting", Place::Sized(height, height), Sprite("clock"));
    UiTween::Fade(waiting, 0.35f, kWaitingBeatSeconds).Loops(Tween::kForever, LoopMode::Yoyo);
    view.AdUnavailableAnimation = waiting.Self().Hide();

    const TextStyle style = Theme::Get().price.Sized(height * 0.85f).Fitted();
    // The text gets what the icon and the spacing leave: in a place of 112 by 34 that is 112 - 34
    // - 2 = 76 pixels.
    view._costText =
        AddLocalizedText(row, "price", Place::Sized(place.size.x - height - 2, place.size.y + 8), {}, style);
}

/// Colours `face` by the way of paying.
void TintByLook(UnlockZoneView& view, Image& face) {
    // No price at all means the locked colour. The listener holds `face` by reference, so the
    // image has to live as long as the view listens; here it lies within the view's own children.
    view.Listen(view.onLookChanged, [&face](std::optional<PurchaseType> price) {
        face.shape.face = ZoneColor(price ? NameOf(*price) : "locked");
    });
}

} // namespace

UnlockZoneView& AddZoneSquare(Object& parent, float side) {
    auto& view = parent.AddChild("view").Add<UnlockZoneView>();
    Object& canvas = AddFloorCanvas(view, side);
    AddShape(canvas, "ground", Place::Fill(), {.face = ZoneColor("ground"), .radius = kRadius});

    Image& band = AddShape(canvas, "band", Place::Fill(), {.radius = kRadius});
    band.fillMethod = FillMethod::Vertical;
    TintByLook(view, band);
    // A free zone is tinted all over. Any other, a locked one included, gets the lower 0.42 of the
    // square, about 55 of its 132 pixels.
    view.Listen(view.onLookChanged, [&band](std::optional<PurchaseType> price) {
        band.SetFill(price == PurchaseType::Free ? 1 : kBandShare);
    });

    AddFill(view, canvas, {.face = kWhite, .radius = kRadius}, FillMethod::Vertical);
    // The inset of 4 is taken off the radius as well, 24 - 4 = 20, which keeps the corners
    // concentric with those of the ground.
    AddShape(canvas, "border", Place::Fill(4),
             {.face = kTransparent,
              .radius = kRadius - 4,
              .outline = kWhite,
              .outlineWidth = 4,
              .pattern = ShapeStyle::Pattern::DashedOutline});
    view.icon = AddImage(canvas, "icon", Place::Top(0, 13, 60, 60));
    AddPrice(view, canvas, Place::Bottom(0, 15, 112, 34));
    view.description =
        AddLocalizedText(canvas, "description", Place::Fill(11), {}, Theme::Get().price.Sized(24).Wrapped());
    // It takes up the same area as the icon and the price, so it must not start out visible with
    // them.
    view.description->Self().Hide();
    return view;
}

UnlockZoneView& AddWindowRing(Object& parent, float diameter, std::string_view icon) {
    auto& view = parent.AddChild("view").Add<UnlockZoneView>();
    Object& canvas = AddFloorCanvas(view, diameter);
    // This ring does not listen for a way of paying, so its ground gets a fixed colour here.
    AddDisc(view, canvas).shape.face = ZoneColor("ground");
    view.icon = AddImage(canvas, "icon", Place::Center(0, 0, 80, 80), Sprite(std::string(icon)));
    return view;
}

UnlockZoneView& AddZoneRing(Object& parent, float diameter) {
    auto& view = parent.AddChild("view").Add<UnlockZoneView>();
    Object& canvas = AddFloorCanvas(view, diameter);
    TintByLook(view, AddDisc(view, canvas));
    view.icon = AddImage(canvas, "icon", Place::Top(0, 20, 76, 76));
    // A ring is too small to hold a legible price, which hangs from its near edge instead.
    const ShapeStyle plate{.radius = 22, .outline = kWhite, .outlineWidth = 5};
    // With 62 of its 90 pixels below the canvas, the plate still overlaps the ring by 28.
    Image& tag = AddShape(canvas, "plate", Place::Bottom(0, -62, 176, 90), plate);
    TintByLook(view, tag);
    AddPrice(view, tag.Self(), Place::Center(0, 0, 160, 62));
    return view;
}

} // namespace Quillmont
