/*
 * Builds the booster service, the floor zones where boosters are offered, and the badges and fever
 * banner on the HUD. AddBoosters creates the service first and then stores each zone and badge in
 * a field of its own, so a new booster needs its name, its entry in the looks data and its fields
 * here. Zones and badges both start hidden and draw their colours and icons from the same Look.
 * Their progress rings come from AddGauge, on the floor as on the screen.
 */
#include "content/templates/BoosterTemplates.h"

#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterHud.h"
#include "game/boosters/BoosterPopup.h"
#include "game/boosters/BoosterZone.h"
#include "game/hud/MainPanel.h"
#include "game/zones/UnlockZoneView.h"

namespace Quillmont {
namespace {

constexpr float kTriggerRadius = 1.3f;
constexpr Vec2 kRingSize{116, 116};
constexpr float kRingWidth = 15;
constexpr Vec3 kPrizeRest{0, 0.5f, 0};
constexpr Vec3 kBesideVip{-2.8f, 0, 0};
constexpr float kPrizeLean = 20; ///< Degrees away from the camera, like the figures.
constexpr float kBobHeight = 0.4f;
constexpr float kBobSeconds = 0.9f;
// Swing to either side of facing 180, so the prize turns between 155 and 205 degrees.
constexpr float kSwayDegrees = 25;
constexpr Vec2 kBadgeSize{72, 84};
constexpr Color kRingColour = Color::Hex(0xFFD93D);
constexpr Color kSpentPad = Color::Hex(0xB9C6DC);

// How one booster looks, read from the entry of BoosterLooks.json under the booster's name. Zone
// and badge each load it afresh, so they agree as long as the data does.
struct Look {
    explicit Look(const Data& data)
        : model("boosters/" + data.Get<std::string>("model")),
          icon(data.Get<std::string>("icon")),
          colour(data.Get<Color>("colour")) {}
    static Look Of(BoosterName name) { return Look(Data::Load("data/BoosterLooks.json")[NameOf(name)]); }

    std::string model;
    Sprite icon;
    Color colour;
};

// A round shape with a transparent face, so that just its outline shows as a ring.
ShapeStyle Ring(Color colour, float width) {
    return {.face = kTransparent, .radius = ShapeStyle::kRound, .outline = colour, .outlineWidth = width};
}

// Lays a coloured ring over a track of the same width and returns the upper one. Progress is drawn
// by changing the fill of the returned image, which uncovers or covers the track clockwise.
Image& AddGauge(UiParent parent, const Place& place, Color track, float width) {
    Image& gauge =
        AddShape(AddShape(parent, "track", place, Ring(track, width)), "ring", Place::Fill(), Ring(kRingColour, width));
    gauge.fillMethod = FillMethod::Clockwise;
    return gauge;
}

// Splits the motion between two objects. The outer one keeps the lean and the sparkle still, while
// the inner one bobs and sways; with a single object the rotation tween would overwrite the lean.
Object& AddPrize(Object& parent, const Look& look, const Vec3& position) {
    Object& prize = parent.AddChild("prize", position).SetLocalEuler({kPrizeLean, 0, 0});
    Object& model = prize.AddChild("model").SetLocalEuler({0, 180 - kSwayDegrees, 0});
    AddModel(model, look.model);
    const auto swing = [](Tween tween) { tween.Ease(Ease::InOutSine).Loops(Tween::kForever, LoopMode::Yoyo); };
    swing(Tween::LocalMove(model, kUp * kBobHeight, kBobSeconds));
    // One sway lasts 1.8 seconds against 0.9 for a rise or a fall, so the prize goes up and down
    // once per sway.
    swing(Tween::LocalRotate(model, {0, 180 + kSwayDegrees, 0}, 2 * kBobSeconds));
    AddEffect(prize.AddChild("sparkle", kUp), "sparkle");
    return prize;
}

// Builds one offer in two states under a hidden root: "active" with the prize, and "spent" with a
// grey pad. The trigger and its ring belong to neither state but to a sibling, so switching
// between the two leaves them alone.
BoosterZoneObject& AddZone(Object& parent, BoosterName name) {
    const Look look = Look::Of(name);
    Object& root = parent.AddChild(NameOf(name)).Hide();
    auto& offer = root.Add<BoosterZoneObject>();
    offer.name = name;
    offer.indicator = Kit::AddEdgeMarker(root, look.icon);
    // The marker starts disabled as well as the zone being hidden, so both have to be switched on
    // for it to point at the offer.
    offer.indicator->SetEnabled(false);

    Object& active = root.AddChild("active");
    // The VIP helper stands on a mark of his own.
    const bool isVip = name == BoosterName::VipHelper;
    // The VIP helper's prize is moved 2.8 to the side and gets no coloured base, while the trigger
    // and the ring stay at the zone's centre.
    const Vec3 spot = isVip ? kBesideVip : kZero;
    if (!isVip) AddModel(active.AddChild("base"), "boosters/base", {{"pad", look.colour}});
    offer.prize = AddPrize(active, look, spot + kPrizeRest);
    Object& spent = root.AddChild("spent").Hide();
    AddModel(spent, "boosters/base", {{"pad", kSpentPad}});
    offer.activeObject = {active};
    offer.DeactiveObject = {spent};

    auto& zone = root.AddChild("zone").Add<BoosterZone>();
    zone.Self().Add<SphereCollider>(kTriggerRadius, kUp).SetTrigger(true);
    zone.boosterName = name;
    zone.view = zone.Self().Add<UnlockZoneView>();
    const Canvas& floor = AddWorldCanvas(zone.Self(), "floor", {0, 0.11f, 0}, kRingSize, CanvasSpace::Floor);
    floor.Self().Add<MarkerObstacle>(); // Edge markers keep off the ring.
    // The VIP zone shows no empty track, just the part of the ring already filled.
    const Color track = isVip ? kTransparent : Theme::Get().counter.face;
    zone.view->_borderFiller = AddGauge(floor, Place::Fill(), track, kRingWidth);
    offer.boosterZone = zone;
    return offer;
}

// Builds a badge of a round disc with the remaining time on a pill below. The disc is 72 high and
// the pill 23 in a badge of 84, so the pill overlaps the foot of the disc by 11.
BoosterBadge& AddBadge(UiParent column, BoosterName name) {
    const Look look = Look::Of(name);
    const Theme& theme = Theme::Get();
    RectTransform& root = AddRect(column, NameOf(name) + "Badge", Place::Sized(kBadgeSize.x, kBadgeSize.y));
    auto& badge = root.Self().Hide().Add<BoosterBadge>();
    // Lets presses through, so the badge does not take input meant for what lies under it.
    root.Self().Add<CanvasGroup>().blocksPointer = false;
    root.Self().Add<MarkerObstacle>();

    const Image& disc =
        AddShape(root, "disc", Place::Top(0, 0, kBadgeSize.x, kBadgeSize.x),
                 {.face = look.colour, .radius = ShapeStyle::kRound, .outline = Color{}, .outlineWidth = 4});
    badge.ring = AddGauge(disc, Place::Fill(3), theme.ink, 6);
    AddImage(disc, "icon", Place::Fill(14), look.icon);
    badge.timeTxt = Kit::AddPill(root, "time", Place::Bottom(0, 0, 64, 23), "").label;
    return badge;
}

void AddFeverBanner(const MainPanel& hud) {
    auto& announcement = AddRect(hud, "feverAnnouncement").Self().Add<AnnouncementUI>();
    announcement.Self().Add<CanvasGroup>().blocksPointer = false;
    const Theme& theme = Theme::Get();
    const Image& banner =
        AddShape(announcement, "banner", Place::Top(0, 220, 340, 84), theme.ButtonShape(Tone::Violet));
    AddLocalizedText(banner, "text", Place::Fill(36, 4, 36, 10), "FeverBanner", theme.LabelOn(Tone::Violet).Sized(38));
    AddImage(banner, "bolt", Place::Left(-40, 4, 84, 84), Sprite("bolt"));
    AddImage(banner, "bolt", Place::Right(-40, 4, 84, 84), Sprite("bolt"));
    // Only the banner is hidden. The announcement's own object stays active, so its component can
    // show the banner when fever starts.
    announcement.textImg = banner.Self().SetLocalEuler({0, 0, 4}).Hide();
}

// Adds the badges from top to bottom in the order of these calls. The suitcase has a zone but no
// badge.
void AddBadges(BoosterController& service, const MainPanel& hud) {
    const LayoutGroup& column = AddColumn(hud, "boosterBadges", Place::TopLeft(10, 68, kBadgeSize.x, 5 * kBadgeSize.y),
                                          {.spacing = 4, .alignment{0.5f, 1}});
    service.xIncomeImg = AddBadge(column, BoosterName::XIncom);
    service.scooterImg = AddBadge(column, BoosterName::Scooter);
    service.feverModeImg = AddBadge(column, BoosterName::FeverMode);
    service.magnetImg = AddBadge(column, BoosterName::Magnet);
    service.vipHelperImg = AddBadge(column, BoosterName::VipHelper);
}

} // namespace

// Requires model.mainPanel to be set, since the badges and the banner are added to it at the end.
BoosterController& AddBoosters(Object& root, const std::vector<Vec3>& points, const Vec3& vipPoint,
                               OfficeModel& model) {
    Object& boosters = root.AddChild("boosters");
    auto& service = boosters.Add<BoosterController>();
    model.boosterController = service;
    service._offerData = DataAsset<OfferDataSo>("OfferData");
    service.boosterDataSo = DataAsset<BoosterDataSo>("BoosterData");

    service.boosterPointsParent = boosters.AddChild("freePoints");
    // Starts empty beside the free points, which hold one child for each entry of `points`.
    service.reserveParent = boosters.AddChild("reservedPoints");
    for (const Vec3& point : points) service.boosterPointsParent->AddChild("point", point);

    service.xIncomeZone = AddZone(boosters, BoosterName::XIncom);
    service.scooterZone = AddZone(boosters, BoosterName::Scooter);
    service.feverModeZone = AddZone(boosters, BoosterName::FeverMode);
    service.magnetZone = AddZone(boosters, BoosterName::Magnet);
    service.suitcaseZone = AddZone(boosters, BoosterName::Suitcase);
    service.vipHelperZone = AddZone(boosters, BoosterName::VipHelper);
    // This zone alone is placed here; the others stay hidden at the parent's origin until they are
    // given a point.
    service.vipHelperZone->Self().SetPosition(vipPoint);

    AddBadges(service, *model.mainPanel);
    AddFeverBanner(*model.mainPanel);
    return service;
}

} // namespace Quillmont
