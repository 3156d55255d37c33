#include "content/scenes/office1/Elevator.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office/Roster.h"
#include "content/templates/Figure.h"
#include "content/templates/Signs.h"
#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/travel/Elevator.h"
#include "game/travel/OpeningNewOfficeZone.h"
#include "game/travel/PoliceMan.h"
#include "game/zones/Props.h"

namespace Quillmont {
namespace {

constexpr float kStandSeconds = 2;
constexpr Vec3 kPanelPlace{0, 6.3f, 0.6f};    ///< Above the doors, in the elevator's space.
constexpr Vec3 kConfettiPlace{0, 0, 2.2f};    ///< In front of the doors.
constexpr Vec3 kRopePlace{0, 0, 2};           ///< Across the doors, while they stay shut.
constexpr Vec3 kPadlockPlace{0, 2.1f, 1.45f}; ///< On the doors.
constexpr Vec3 kGuardFacing{0, 160, 0};       ///< Towards the camera and the hall.
/// Where he greets, at his side: before him lie the doors and the zone that sells their use.
const Area kGuardReach{{1.3f, 0, -1.4f}, 1.6f, 1.2f};
constexpr Vec3 kBubblePlace{0, 4.6f, 0};
constexpr Vec3 kGaugePlace{0.4f, 3.6f, 0.4f}; ///< Above the ring, clear of the wall and of a head.

ElavatorCanvasView& AddPanel(Object& elevator) {
    Canvas& canvas = AddWorldCanvas(elevator, "panel", kPanelPlace, {200, 62});
    auto& view = canvas.Self().Add<ElavatorCanvasView>();
    Image& plate = Kit::AddPanel(canvas, "plate", Place::Fill());
    // In Persian the bar fills from the right, as the loading bar does.
    plate.Rect().SetMirroring(Mirroring::WithLanguage);
    view._lock = AddImage(plate, "lock", Place::Left(6, -8, 36, 36), Sprite("lock")).Self();
    view._enterTextObject =
        AddLocalizedText(plate, "enter", Place::Fill(8, 2, 8, 24), "ElevatorEnter", Theme::Get().name).Self();
    const BarParts bar = Kit::AddBar(plate, "bar", Place::Bottom(0, 6, 176, 16), Tone::Green);
    view.fillerImage = bar.fill;
    view.text = bar.label;
    return view;
}

/// He only greets here: the office has no tutorial of its own for him to remind of.
void AddGuard(Office1Scene& scene, const StationLayout& station) {
    const Vec3 at = station.Point("guard");
    Object& spot = AddObstacle(scene.root, "guard", Area(at, 1, 1));
    auto& guard = AddZone<PoliceMan>(spot, "zone", kGuardReach);
    guard.animator = AddFigure(spot.AddChild("officer").SetLocalEuler(kGuardFacing), "guard", "waver");
    guard.dialog = AddSpeechBubble(spot, "hello", kBubblePlace, "GuardHello", {190, 64});
}

void AddFloorZone(Office1Scene& scene) {
    const Area area = scene.layout.Zone("nextOffice", "window");
    Object& root = scene.root.AddChild("nextOffice", area.center).Hide();
    auto& zone = AddZone<OpeningNewOfficeZone>(root, "zone", {kZero, area.size.x, area.size.x});
    AddWindowRing(zone.Self(), area.size.x, "map");

    // A sign above the ring: the floor around it is taken by the wall, a plant and the next zone.
    Canvas& gauge = AddWorldCanvas(root, "gauge", kGaugePlace, {150, 58});
    Image& plate = Kit::AddPanel(gauge, "plate", Place::Fill());
    // In Persian the revenue reads from the right, and the bar fills from there.
    plate.Rect().SetMirroring(Mirroring::WithLanguage);
    const BarParts bar = Kit::AddBar(plate, "bar", Place::Bottom(0, 7, 132, 14), Tone::Green);
    zone.filler = bar.fill;
    bar.label.Self().Hide();
    zone.currentRevenue = AddText(plate, "current", Place::TopLeft(6, 3, 62, 28), "", Theme::Get().name);
    // As wide as the sign, so that "Completed" fits where the slash stood between the two numbers.
    zone.dashText = AddLocalizedText(plate, "dash", Place::Top(0, 3, 150, 28), "JoyRoomRevenueDash", Theme::Get().name);
    zone.targetRevenue = AddText(plate, "target", Place::TopRight(6, 3, 62, 28), "", Theme::Get().name);
}

} // namespace

void BuildElevator(Office1Scene& scene) {
    const StationLayout station = scene.layout.Station("elevator");

    Object& root = AddFurniture(scene.root, station, "props/elevator");
    Object& model = *root.FindChild("model");
    auto& elevator = AddZone<Elevator>(root, "doors", station.LocalZone("window"));
    elevator.timeToActive = kStandSeconds;
    elevator._animator = model.Add<Animator>("elevator");
    elevator.commingSoon = AddPanel(root);
    elevator.view = root.AddChild("confetti", kConfettiPlace).Add<ElavatorCanvasView>();
    elevator.closedLook = root.AddChild("closed");
    AddModel(elevator.closedLook->AddChild("rope", kRopePlace), "stations/lock_line");
    AddModel(elevator.closedLook->AddChild("padlock", kPadlockPlace), "props/padlock");
    auto& offer = root.Add<ElevatorZoneObject>();
    offer.unlockZone = ZoneWrapper(scene, "elevator");
    elevator._nextOfficeUnlockZone = offer;
    root.AddChild("onBoarding").Add<ElevatorOnBoarding>();

    AddGuard(scene, station);
    AddFloorZone(scene);
}

} // namespace Quillmont
