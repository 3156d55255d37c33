/*
 * Builds the repair corner: a bench, a collecting counter, a repairman who serves both, and a
 * helper. Broken pieces go from the counter's stack to the bench, and mended ones come back to the
 * counter; the zones on the two tables double as the repairman's stopping places. Both tables are
 * made by one template and then given their own extra zones. They must exist before the staff, who
 * are linked to them. A separate controller for breakage sits outside the corner.
 */
#include "content/scenes/office1/RepairCorner.h"

#include "content/layout/Scenery.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/StaffBody.h"
#include "content/windows/Kit.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/repair/Breakage.h"
#include "game/repair/RepairHelper.h"
#include "game/repair/Repairman.h"
#include "game/stacks/Ornaments.h"

namespace Quillmont {
namespace {

constexpr Vec2 kBarSize{96, 20};

Data Look() {
    return Data::Load("data/RepairCorner.json");
}

// `name` is both the child's name and the key into the station's layout, so it must match the
// data. The zone hangs below the table, which already carries the station's pose, hence the local
// coordinates.
template <class ZoneType>
ZoneType& AddMarkedZone(Table& table, const StationLayout& layout, const std::string& name) {
    return AddZone<ZoneType>(table.Self(), name, layout.LocalZone(name), "repair");
}

// Makes what both tables share. The stacks stand where the model's `brokenSlot` and `fixedSlot`
// parts are, so a new table model needs both parts, and its station needs at least one solid.
template <class Kind>
Kind& AddTable(Object& corner, const StationLayout& layout, std::string_view modelKey) {
    Object& root = corner.AddChild(layout.name).SetPose(layout.position, layout.rotation);
    AddObstacle(root, "solid", layout.Local(layout.solids.at(0)));
    const MeshRenderer& model = AddModel(root.AddChild("model"), modelKey);

    auto& table = root.Add<Kind>();
    table._brokenHolder =
        AddStack<BrokenTableItemHolder>(root, "broken", model.Part("brokenSlot").LocalPosition(), "plain_column");
    table._fixedHolder =
        AddStack<FixedTableItemHolder>(root, "fixed", model.Part("fixedSlot").LocalPosition(), "plain_column");
    table._brokenTableItemReciveZone = AddMarkedZone<BrokenTableItemHolderZoneReceive>(table, layout, "brokenIn");
    table._fixedTableItemHolderZoneSend = AddMarkedZone<TableItemHolderZoneSend>(table, layout, "fixedOut");
    return table;
}

RepairTable& AddRepairTable(Object& corner, const StationLayout& layout) {
    auto& table = AddTable<RepairTable>(corner, layout, "stations/repair_table");
    table._repairHelperIdelZone = AddZone<RepairHelperIdleZone>(table.Self(), "idle", layout.LocalZone("helperIdle"));
    // The repairman's targets are the zones themselves, so moving a zone in the layout moves his
    // stop with it.
    table.repairmanPositonBroken = table._brokenTableItemReciveZone->Self();
    table.repairmanPositionFixed = table._fixedTableItemHolderZoneSend->Self();
    table.workSpot = table.Self().FindDescendant("workSlot");

    // `workSlot` is a part of the model and is found by name, so the bar can be placed only after
    // the model is there. The offset from the data lifts it clear of the slot.
    const Vec3 above = table.workSpot->LocalPosition() + Look().Get<Vec3>("bar");
    Object& bar = AddWorldCanvas(table.Self(), "progress", above, kBarSize).Self();
    table.progress = bar.Add<Progress>();
    table.progress->progressImg = Kit::AddBar(bar, "bar", Place::Fill(), Tone::Green).fill;
    SoundOn(table.Self(), table.OnStartConverting, "repair", Look().Get<float>("soundRange"));
    return table;
}

BrokenObjectCollectTable& AddCollectTable(Object& corner, const StationLayout& layout) {
    auto& table = AddTable<BrokenObjectCollectTable>(corner, layout, "stations/collect_table");
    table._brokenTableItemHolderSendZone = AddMarkedZone<BrokenTableItemHolderZoneSend>(table, layout, "brokenOut");
    auto& fixedIn = AddMarkedZone<TableItemHolderZoneReceive>(table, layout, "fixedIn");
    // Mended pieces put down here land on the counter's own fixed stack, which `AddTable` has
    // already made.
    fixedIn._holders = {table._fixedHolder};
    table.repairmanPositionToCollectBrokenObject = table._brokenTableItemHolderSendZone->Self();
    table.repairmanPositionToPutFixedObject = fixedIn.Self();
    return table;
}

void AddRepairman(Object& corner, const StationLayout& layout, RepairTable& bench, BrokenObjectCollectTable& counter) {
    const Vec3 idle = layout.Point("repairmanIdle");
    auto& man = corner.AddChild("repairman").SetPose(idle, layout.rotation).Add<Repairman>();
    Object& hands = AddStaffBody(man, "repairman");
    man._agent->speed = Look().Get<float>("repairmanSpeed");
    // Both stacks hang from the hands, so what he carries moves with him. Broken and mended pieces
    // are kept apart because each kind has its own holder type.
    man._brokenItemHolder = AddStack<BrokenTableItemHolder>(hands, "broken", kZero, "plain_column");
    man._tableItemHolder = AddStack<FixedTableItemHolder>(hands, "fixed", kZero, "plain_column");
    man.repairTable = bench;
    man.brokenObjectCollectTable = counter;
    // A child of the corner and not of the man, so that it stays put while he walks about.
    man.IdlePosition = corner.AddChild("repairman's place", idle);
    man.Self().Add<RepairmanStateMachine>()._repairman = man;
}

void AddRepairHelper(Object& corner, RepairHelperIdleZone& idle, BrokenObjectCollectTable& counter) {
    Object& root = corner.AddChild("repair helper").SetPose(idle.Self().Position(), idle.Self().Rotation());
    auto& helper = root.Add<RepairHelper>();
    Object& hands = AddStaffBody(helper, "repair_helper");
    helper._agent->speed = Look().Get<float>("helperSpeed");
    // With room for more he might fetch a piece that his desk cannot take.
    helper._brokenTableItemHolder = AddStack<BrokenTableItemHolder>(hands, "broken", kZero, "one_spot", 1);
    helper._tableItemHolder = AddStack<FixedTableItemHolder>(hands, "fixed", kZero, "one_spot", 1);
    helper.feverModeParticle = AddEffect(root.AddChild("fever").Hide(), "fever").Self();

    auto& graph = root.Add<RepairHelperStateMachine>();
    graph._helper = helper;
    graph.collectTable = counter;
    // The helper is not given the bench itself: he knows it just by its idle zone, where he also
    // starts.
    graph.idleZone = idle;
}

} // namespace

// The corner object keeps its default pose, so station positions from the layout can be used for
// its children as they are. The bench comes before the helper because his idle zone is made with
// it.
void BuildRepairCorner(OfficeScene& scene) {
    scene.root.AddChild("breakage").Add<TableItemBreakController>();

    Object& corner = scene.root.AddChild("repair corner");
    const StationLayout layout = scene.layout.Station("repairTable");
    RepairTable& bench = AddRepairTable(corner, layout);
    BrokenObjectCollectTable& counter = AddCollectTable(corner, scene.layout.Station("collectTable"));
    AddRepairman(corner, layout, bench, counter);
    AddRepairHelper(corner, *bench._repairHelperIdelZone, counter);
}

} // namespace Quillmont
