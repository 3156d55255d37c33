#include "content/scenes/office/PrizeWheel.h"

#include "content/layout/Scenery.h"
#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "game/stations/Juice.h"
#include "game/wheel/SpinWheelController.h"

namespace Quillmont {
namespace {

constexpr float kSignHeight = 0.1f;
constexpr Vec2 kSignPixels{300, 76};
constexpr float kSignGap = 0.5f;       ///< Between the ring and the sign nearer the camera.
constexpr float kIdleTurnSeconds = 12; ///< For a whole turn while nobody spins it.

/// What the ring says before the spin and after it, on the floor in front of it.
void AddSigns(SpinWheelZone& zone, Object& parent, const Area& ring) {
    const float scale = ring.size.x / kSignPixels.y;
    const Vec3 at = kUp * kSignHeight - kForward * (ring.size.y / 2 + kSignGap);
    Canvas& canvas = AddWorldCanvas(parent, "sign", at, kSignPixels, CanvasSpace::Floor, scale / 3);
    const Theme& theme = Theme::Get();
    zone.zoneText =
        AddLocalizedText(canvas, "spin", Place::Fill(), "ChanceWheel", theme.title.Sized(44)).Self().Get<Text>();
    zone.timerText = AddLocalizedText(canvas, "later", Place::Fill(), "WheelComeBackLater", theme.title.Sized(34))
                         .Self()
                         .Get<Text>();
    zone.timerText->Self().Hide();
}

} // namespace

Object& BuildPrizeWheel(OfficeScene& scene) {
    const StationLayout layout = scene.layout.Station("wheel");
    Object& corner = scene.root.AddChild("prizeWheel", layout.position);
    Object& stand = corner.AddChild("stand").SetLocalRotation(layout.rotation);
    AddObstacle(stand, "solid", layout.Local(layout.solids.at(0)));
    Object& model = AddModel(stand.AddChild("model"), "stations/prize_wheel").Self();
    model.Add<SpringUp>();
    Tween::Spin(*model.FindDescendant("wheel"), {0, 0, -360}, kIdleTurnSeconds)
        .Ease(Ease::Linear)
        .Loops(Tween::kForever);

    Area ring = layout.Zone("window");
    ring.center -= layout.position;
    auto& zone = AddZone<SpinWheelZone>(corner, "ring", ring);
    zone.Self().Hide();
    const UnlockZoneView& view = AddWindowRing(zone.Self(), ring.size.x, "wheel");
    zone.filler = view._borderFiller;
    zone.zoneColl = zone.Self().Find<Collider>();
    AddSigns(zone, zone.Self(), ring);
    return zone.Self();
}

} // namespace Quillmont
