/*
 * Gives a station its level models, the zone with the ring that sells the next level, and the
 * booster that goes with it. One template builds the list for every kind of station; the public
 * functions choose its types, the key of its models and its tuning asset. They then link the list
 * to the station's table or printer, and add the booster last because it points back to the
 * finished list.
 */
#include "content/templates/StationUpgrades.h"

#include "content/templates/Stacks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/boosters/StationBoosters.h"
#include "game/stations/Juice.h"
#include "game/stations/PaperToBoxTable.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Printer.h"

namespace Quillmont {
namespace {

constexpr float kFillHeight = 0.1f;

Data Looks() {
    return Data::Load("data/StationModels.json");
}

// Needs a list whose object already has its trigger. That collider is switched off and the ring
// hidden, so nothing can be bought here until both are turned on.
void AddRing(BaseUpgradableItemsList& list, const Area& area) {
    list.Self().Get<Collider>().SetEnabled(false);
    Object& ring = list.Self().AddChild("ring").Hide();
    ring.Add<SpringUp>();
    AddModel(ring.AddChild("mark"), "marks/upgrade");
    // Dividing by the canvas scale turns world units into pixels, so the canvas covers exactly the
    // zone's area. It lies 0.1 above the ring's origin, clear of the mark on the floor.
    Canvas& canvas =
        AddWorldCanvas(ring, "canvas", kUp * kFillHeight, area.size / kWorldCanvasScale, CanvasSpace::Floor);
    Image& fill = AddShape(canvas.Self(), "fill", Place::Fill(),
                           {.face = Looks().Get<Color>("ringFill"), .radius = ShapeStyle::kRound});
    fill.fillMethod = FillMethod::Clockwise;
    // Starts empty and grows clockwise as the fill is raised.
    fill.SetFill(0);
    list.canvas = ring;
    list.filler = fill;
}

// Builds one model for each key listed under `kind`, in the order of the data, which is therefore
// the order of the levels. Adding a level takes a new key there, not new code here.
template <class List, class Factors, class Tuning>
List& AddList(Object& root, const StationLayout& layout, std::string_view kind, Tuning& tuning) {
    const Area area = layout.LocalZone("upgrade");
    Object& models = root.AddChild("models");
    auto& list = AddZone<List>(root, "upgrade", area);
    for (const auto& key : Looks().Get<std::vector<std::string>>(kind)) {
        // Levels count from 1 while the list counts from 0: with two entries present, the next
        // model becomes level 3 at index 2. Only level 1 starts active.
        const int level = int(list.itemesList.size()) + 1;
        Object& model = models.AddChild(fmt::format("level{}", level)).SetActive(level == 1);
        AddModel(model, key);
        AddEffect(model.AddChild("burst", kUp), "upgrade_burst");
        auto& factors = model.Add<Factors>();
        factors.level = level;
        // All levels share one tuning asset; the level number set above tells them apart.
        factors.tuning = tuning;
        list.itemesList.push_back(model.Add<UpgradableItemData>());
        list.itemesList.back()->model = key;
    }
    AddRing(list, area);
    return list;
}

void AddDeskBooster(Object& root, DeskModelList& list) {
    auto& booster = root.Add<DeskBooster>();
    booster.upgradeZoneView = list;
    // Copied from the list, so the list's table must be set before this is called.
    booster.paperToMoney = list.table;
}

void AddMachineBooster(Object& root, MachineModelList& list) {
    auto& booster = root.Add<StationBooster>();
    booster.upgradeZoneView = list;
    // The effect sits under a hidden child, so it stays unseen until that child is shown.
    booster.feverModeParticle = AddEffect(root.AddChild("fever").Hide(), "fever_station").Self();
}

} // namespace

UpgradablePrinterList& AddPrinterUpgrades(Object& root, const StationLayout& layout, Printer& printer) {
    auto& list = AddList<UpgradablePrinterList, PrinterFactors>(root, layout, "printer",
                                                                DataAsset<PrinterDataSo>("PrinterData"));
    list.printer = printer;
    // The printer must already have its table, and the table its paper holder.
    list.paperHolder = printer._table->paperHolder;
    printer.upgradeZoneView = list;
    AddMachineBooster(root, list);
    return list;
}

UpgradableDeskList& AddDeskUpgrades(Object& root, const StationLayout& layout, PaperToMoneyTable& table) {
    auto& list =
        AddList<UpgradableDeskList, DeskSetupFactors>(root, layout, "desk", DataAsset<DeskSetupDataSo>("DeskData"));
    list.table = table;
    AddDeskBooster(root, list);
    return list;
}

UpgradableFourDeskList& AddFourDeskUpgrades(Object& root, const StationLayout& layout, PaperToMoneyTable& table) {
    // A four-seat desk differs from a single one in its models, factors and tuning, but shares the
    // table type and the booster.
    auto& list = AddList<UpgradableFourDeskList, FourDeskSetupFactors>(root, layout, "fourDesk",
                                                                       DataAsset<FourDeskSetupDataSo>("FourDeskData"));
    list.table = table;
    AddDeskBooster(root, list);
    return list;
}

UpgradableBindingMachineList& AddBinderUpgrades(Object& root, const StationLayout& layout, PaperToBoxTable& table) {
    auto& list = AddList<UpgradableBindingMachineList, BindingMachineFactors>(
        root, layout, "binder", DataAsset<BindingMechineDataSo>("BindingMechineData"));
    list.table = table;
    AddMachineBooster(root, list);
    return list;
}

// Works only once the list has its models, so call it after the upgrades are added. The first
// model serves for every level, and the part must exist in it by that name.
Object& SlotOf(const BaseUpgradableItemsList& list, std::string_view part) {
    return list.ModelAt(0).Self().Get<MeshRenderer>().Part(part);
}

} // namespace Quillmont
