#include "content/scenes/office1/JoyGates.h"

#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/joyroom/JoyRoom.h"
#include "game/joyroom/LockZoneView.h"

namespace Quillmont {
namespace {

constexpr std::array<const char*, 4> kPlots{"bar", "arcade", "dance", "spa"};
/// The zone that sells a plot's pack lies on its front; the gate closes the rest, beyond the zone's far edge.
constexpr float kZoneClearance = 0.25f;
constexpr float kGateHeight = 2;
constexpr float kNearby = 1.6f;   ///< How far before the rope the tooltip shows.
constexpr float kRopeLength = 11; ///< Of the authored rope line.
constexpr Vec2 kTooltipPixels{220, 112};

} // namespace

void AddJoyGates(Office1Scene& scene, JoyRoomManager& manager) {
    const std::array<Ref<PlayerInventoryItem>, 4> items{manager.bar, manager.arcade, manager.dance, manager.spa};
    for (size_t i = 0; i < kPlots.size(); ++i) {
        const Area plot = scene.layout.Zone(kPlots[i], "plot");
        const Area sale = scene.layout.Zone(kPlots[i], "unlock");
        // The closed part runs from just past the zone to the plot's back edge.
        const float front = sale.center.z + sale.size.x / 2 + kZoneClearance;
        const float back = plot.center.z + plot.size.y / 2;
        const float depth = back - front;
        Object& gate = manager.room->AddChild(std::string(kPlots[i]) + "Gate", {plot.center.x, 0, front + depth / 2});
        auto& view = gate.Add<LockZoneView>();
        view.inventoryItem = items[i];
        AddTrigger(gate, {plot.size.x, kGateHeight, depth + 2 * kNearby});

        Object& locked = gate.AddChild("lock");
        Object& rope = locked.AddChild("rope", {0, 0, -depth / 2});
        rope.SetLocalScale({plot.size.x / kRopeLength, 1, 1});
        AddModel(rope, "props/rope_line");
        AddModel(locked.AddChild("padlock", {0, 0.9f, -depth / 2 - 0.1f}), "props/padlock");
        view.lockZone = locked;

        // Agents walk through a barrier, so the desk workers' paths never depend on it.
        view.lockZoneCollider = AddSolid(gate.AddChild("barrier"), {plot.size.x, kGateHeight, depth}, Layer::Barrier);

        const Canvas& canvas = AddWorldCanvas(locked, "tooltip", {0, 5.4f, 0}, kTooltipPixels);
        const Image& face = Kit::AddPanel(canvas, "face", Place::Fill());
        AddLocalizedText(face, "label", Place::Fill(10, 6, 10, 6), "JoyPlotLocked", Theme::Get().body);
        view.tooltip = canvas.Self().Hide();
    }
}

} // namespace Quillmont
