#include "content/scenes/office3/LibraryEntrance.h"

#include "content/scenes/office3/Office3Scene.h"
#include "content/templates/Guides.h"
#include "content/templates/Stacks.h"
#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/library/LibraryStations.h"
#include "game/travel/Elevator.h"
#include "game/travel/GoToBookStore.h"

namespace Quillmont {
namespace {

constexpr float kStandSeconds = 2;
constexpr Vec3 kDoorway{4.6f, 3, 2.4f};    ///< The door's trigger: its opening, and a step on either side.
constexpr Vec3 kPanelPlace{0, 3.6f, 1.4f}; ///< Above the post, clear of the head of whoever waits.
constexpr Vec3 kPostPlace{0, 0, 1.4f};     ///< Behind the ring, against the wall.
/// Smaller than the first office's signs: seen from the hall, it stands over the first cashier's coins otherwise.
constexpr float kPanelScale = 1.f / 36;
constexpr float kPanelWhole = 3.5f; ///< From the player, along the ground.
constexpr float kPanelGone = 4.5f;

void AddFrontDoor(Object& parent, const Vec3& at) {
    Object& root = parent.AddChild("door", at);
    AddModel(root, "stations/sliding_door", {{"frame", Color::Hex(0x2E8B6A)}});
    auto& door = root.AddChild("way").Add<Office3Door>();
    AddTrigger(door.Self(), kDoorway);
    door.anim = root.Add<Animator>("library_door");
}

/// A ring on the pavement under a signpost: who stands in it for two seconds walks on to the store.
void AddWayBack(Object& parent, const Area& area) {
    Object& root = parent.AddChild("backToStore", area.center);
    AddModel(root.AddChild("post", kPostPlace), "props/post");
    AddModel(root.AddChild("mark").SetLocalScale(area.size.x / 2), "marks/foot_ring");
    auto& way = AddZone<GoToBookStore>(root, "zone", {kZero, area.size.x, area.size.y});
    way.timeToActive = kStandSeconds;

    Object& near = root.AddChild("near", kPanelPlace);
    Canvas& canvas = AddWorldCanvas(near, "panel", kZero, {170, 52}, CanvasSpace::FacingCamera, kPanelScale);
    // The way back stands at the pavement's end, where a panel seen from the hall would hang cut by the screen's
    // edge: it grows in over a step as the player comes near, as a sign pops up, and is whole from the ring.
    auto& nearby = near.Add<ScaledByThePlayersDistance>();
    nearby.whole = kPanelWhole;
    nearby.gone = kPanelGone;
    nearby.centre = near;
    nearby.shown = canvas.Self();
    auto& view = canvas.Self().Add<ElavatorCanvasView>();
    Image& plate = Kit::AddPanel(canvas, "plate", Place::Fill());
    plate.Rect().SetMirroring(Mirroring::WithLanguage);
    view._enterTextObject =
        AddLocalizedText(plate, "enter", Place::Fill(8, 2, 8, 20), "ElevatorEnter", Theme::Get().name).Self();
    const BarParts bar = Kit::AddBar(plate, "bar", Place::Bottom(0, 5, 148, 12), Tone::Green);
    view.fillerImage = bar.fill;
    view.text = bar.label;
    way.filler = view;
}

} // namespace

void BuildEntrance(Office3Scene& scene) {
    Object& root = scene.root.AddChild("entrance");
    AddFrontDoor(root, scene.layout.Point("door"));
    AddWayBack(root, scene.layout.Zone("backToStore", "door"));
}

} // namespace Quillmont
