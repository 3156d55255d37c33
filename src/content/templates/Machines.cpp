/*
 * Assembles the cash, gem and exchange machines from a station's layout and the figures in
 * data/Machines.json. Each builder adds its machine component to the root, then AddBody lays the
 * rug and the solid and returns the child that takes the model. Zones, and the token piles of the
 * cash and gem machines, are hung on the root afterwards. On those two machines OnDrop drives both
 * the shake of the body and the sound, so whatever drops a token need not know of either.
 */
#include "content/templates/Machines.h"

#include "content/layout/Scenery.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/Stacks.h"
#include "content/templates/TokenPiles.h"
#include "content/templates/ZoneViews.h"
#include "content/windows/Kit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/exchange/ExchangeZones.h"
#include "game/stacks/Ornaments.h"
#include "game/stations/HackerCounter.h"
#include "game/stations/VendingMachine.h"
#include "game/zones/AdUpgradeZones.h"

namespace Quillmont {
namespace {

constexpr float kThumpSeconds = 0.3f;

Data Look() {
    return Data::Load("data/Machines.json");
}

/// The rug and the solid. Returns the object that is to hold the model.
Object& AddBody(Table& machine, const StationLayout& layout) {
    Object& root = machine.Self();
    machine.inventoryID = layout.id;
    AddModel(root.AddChild("rug"), "marks/machine_rug");
    // The layout must have at least one solid; the first is taken and brought into the machine's
    // own space.
    AddBodySolid(root, layout.Local(layout.solids.at(0)));
    return root.AddChild("body");
}

void AddSignedModel(Object& body, std::string_view model) {
    AddModel(body, model).Part("sign").Add<Rotation_Juci>().speed = Look().Get<float>("signTurnRate");
}

void ThumpOn(Object& body, Notification<>& drop, std::string_view sound) {
    // The size of the shake is read once, here, and kept in the callback, which holds the body by
    // reference and so must not run after the body is gone.
    drop.Add(body, [&body, by = Look().Get<Vec3>("thump")] { Tween::PunchScale(body, by, kThumpSeconds, 4); });
    SoundOn(body, drop, sound, Look().Get<float>("soundRange"));
}

HackerCounter& AddCountdown(Object& root) {
    Canvas& canvas = AddWorldCanvas(root, "countdown", Look().Get<Vec3>("countdown"), {112, 30});
    const BarParts bar = Kit::AddBar(canvas, "bar", Place::Fill(), Tone::Violet);
    auto& counter = canvas.Self().Add<HackerCounter>();
    counter.timerText = bar.label;
    counter.filler = bar.fill;
    return counter;
}

/// Turned back from the machine's facing, so that its picture is upright. `area` is in the world.
template <class ZoneType>
ZoneType& AddRingZone(Object& root, std::string name, const StationLayout& layout, const Area& area) {
    auto& zone = AddZone<ZoneType>(root, std::move(name), layout.Local(area));
    // The conjugate of a unit rotation is its inverse: on a machine turned by 90 degrees the zone
    // is turned by -90, and the two cancel out.
    zone.Self().SetLocalRotation(glm::conjugate(layout.rotation));
    return zone;
}

void AddCraftZone(VendingMachine_Gem& machine, const StationLayout& layout, const Area& area) {
    auto& craft = AddRingZone<GemCraftZone>(machine.Self(), "craft", layout, area);
    craft.parent = machine;
    craft.zone = craft.Self().Get<Collider>();
    // The collider starts off, so the ring cannot be entered until it is enabled, for which the
    // zone keeps this reference.
    craft.zone->SetEnabled(false);
    AddWindowRing(craft.Self(), area.size.x, "clock");
}

} // namespace

void BuildCashMachine(Object& root, const StationLayout& layout) {
    auto& machine = root.Add<VendingMachine>();
    Object& body = AddBody(machine, layout);
    auto& models = body.Add<VendingMechineView>();
    for (const auto& model : Look().Get<std::vector<std::string>>("cashModels")) {
        // Counted before the push, so the first model is level 1 at index 0 and the second is
        // level 2 at index 1. Level 1 alone starts active.
        const size_t level = models.VendingModels.size() + 1;
        Object& object = body.AddChild(fmt::format("level{}", level)).SetActive(level == 1);
        models.VendingModels.push_back(AddModel(object, model).Self());
    }
    ThumpOn(body, machine.OnDrop, "pop");

    const CashPile pile = AddCashPile(root, layout, machine);
    machine._tokenHolder = pile.holder;
    machine.makeToken = pile.maker;

    const Area area = layout.Zone("upgrade");
    auto& ring = AddRingZone<VendingMachineUpgradeZone>(root, "upgrade", layout, area);
    ring.view = AddZoneRing(ring.Self(), area.size.x);
    ring.vm = models;
    ring.confettiPs = AddEffect(root.AddChild("burst", Look().Get<Vec3>("confetti")), "upgrade_burst");
    // The zone holds the view with the models and the machine holds the zone, so both ends must be
    // set before an upgrade can run.
    machine.upgaradeZone = ring;
}

void BuildGemMachine(Object& root, const StationLayout& layout, const Area& craftArea) {
    auto& machine = root.Add<VendingMachine_Gem>();
    Object& body = AddBody(machine, layout);
    AddSignedModel(body, "stations/gem_machine");
    ThumpOn(body, machine.OnDrop, "gem");
    machine._tokenHolder = AddGemPile(root, layout, machine);
    machine.hackerCounter = AddCountdown(root);
    AddCraftZone(machine, layout, craftArea);
}

void BuildExchangeMachine(Object& root, const StationLayout& layout) {
    AddSignedModel(AddBody(root.Add<ExchangeMachine>(), layout), "stations/exchange_machine");
    const Area area = layout.Zone("window");
    auto& zone = AddRingZone<ExchangeZone>(root, "window", layout, area);
    zone.view = AddWindowRing(zone.Self(), area.size.x, "exchange");
}

} // namespace Quillmont
