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

constexpr Vec2 kSignPixels{300, 74};
constexpr float kSignWidth = 2.8f;
constexpr float kSignHeight = 0.62f; ///< On the front of the stand's base, behind the ring.
/// Before the base's front: turned to a camera off to one side, the sign's far end swings back, and this keeps it in
/// front of the wheel's rim.
constexpr float kSignBeforeBase = 0.5f;
constexpr float kIdleTurnSeconds = 12; ///< For a whole turn while nobody spins it.

/// What the stand says before the spin and after it, where the player in the ring does not hide it.
void AddSigns(SpinWheelZone& zone, const StationLayout& layout, const Area& ring) {
    const Area& stand = layout.solids.at(0);
    const Vec3 front = stand.center - kForward * (stand.size.y / 2 + kSignBeforeBase) - layout.position;
    const Vec3 at = front - ring.center + kUp * kSignHeight;
    Canvas& canvas =
        AddWorldCanvas(zone.Self(), "sign", at, kSignPixels, CanvasSpace::FacingCamera, kSignWidth / kSignPixels.x);
    const Theme& theme = Theme::Get();
    const Image& plate = AddShape(canvas, "plate", Place::Fill(), theme.counter);
    const auto add = [&](std::string name, TextId text) -> Text& {
        return AddLocalizedText(plate, std::move(name), Place::Fill(12, 4, 12, 8), std::move(text),
                                theme.price.Sized(44))
            .Self()
            .Get<Text>();
    };
    zone.zoneText = add("spin", "ChanceWheel");
    zone.timerText = add("later", "WheelComeBackLater");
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
    AddSigns(zone, layout, ring);
    return zone.Self();
}

} // namespace Quillmont
