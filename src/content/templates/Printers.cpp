/*
 * Builds a printer around a root: its table with the pile and the zone that hands paper out, the
 * models of its levels, and the slot where a printed sheet lands. A push onto the slot's stack
 * sets off the thump, the turning rolls and the sound together. The box zone's variant builds the
 * same printer and adds a magazine printer that works the same parts.
 */
#include "content/templates/Printers.h"

#include "content/layout/Scenery.h"
#include "content/templates/Signs.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/Stacks.h"
#include "content/templates/StationUpgrades.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "game/stations/Juice.h"
#include "game/stations/Printer.h"

namespace Quillmont {
namespace {

constexpr float kRollSeconds = 0.4f;

PrinterTable& AddPrinterTable(Object& root, const StationLayout& layout, const Data& look) {
    Object& object = root.AddChild("table");
    const MeshRenderer& model = AddModel(object.AddChild("model", look.Get<Vec3>("table")), "stations/paper_table");
    // Adds the model's place, the slot within the model and a small offset. Plain sums are enough
    // because the model is neither turned nor scaled under the table.
    const Vec3 firstPile =
        model.Self().LocalPosition() + model.Part("paperSlot").LocalPosition() + look.Get<Vec3>("pile");
    auto& table = object.Add<PrinterTable>();
    table.paperHolder = AddStack<PaperHolder>(object, "paper", firstPile, "paper_two_piles", 0);
    table._tableZone = AddZone<PaperHolderZoneSend>(object, "send", layout.LocalZone("send"), "send_paper");
    return table;
}

void TurnRolls(const UpgradablePrinterList& list) {
    for (const Ref<UpgradableItemData>& model : list.itemesList) {
        const Ref<Object> roll = model->Self().FindDescendant("roll");
        // A level's model may have no roll, and the models of levels not in use are inactive, so
        // both cases are passed over.
        if (roll && roll->IsActiveInHierarchy()) Tween::Spin(*roll, {120, 0, 0}, kRollSeconds);
    }
}

} // namespace

Printer& BuildPrinter(Object& root, const StationLayout& layout) {
    const Data look = Data::Load("data/Printer.json");
    AddModel(root.AddChild("rug"), "marks/printer_rug");
    AddBodySolid(root, layout.Local(layout.solids.at(0)), layout.LocalZone("send").Raised(1));

    auto& printer = root.Add<Printer>();
    printer._table = AddPrinterTable(root, layout, look);
    printer.maxLabel = AddFullSign(root, "max", look.Get<Vec3>("sign"));
    printer.maxLabel->Add<SpringUp>();
    // After the table: both set the table's capacity on their first frame, and the level's must win.
    auto& list = AddPrinterUpgrades(root, layout, printer);

    // The slot belongs to the upgrade models, so the list must exist by now. Spawn point and stack
    // are both measured from it and move together if the model changes.
    const Vec3 output = SlotOf(list, "output").LocalPosition();
    printer._paperSpawnPoint = root.AddChild("spawn", output + look.Get<Vec3>("spawn"));
    printer._paperHolder = AddStack<PaperHolder>(root, "slot", output + look.Get<Vec3>("slot"), "one_spot");
    printer._paperHolder->randomizeRotation = false;

    // The "models" child is not made in this function but comes with the upgrades, so this too
    // must follow AddPrinterUpgrades.
    auto& thump = root.FindChild("models")->Add<DoPunchJuciy>();
    thump.punch = look.Get<Vec3>("thump");
    printer._doPunchJuciy = thump;
    printer.Listen(printer._paperHolder->OnStartPush, [&thump, &list] {
        thump.ShowAnim(false);
        TurnRolls(list);
    });
    SoundOn(root, printer._paperHolder->OnStartPush, "printer", look.Get<float>("soundRange"));
    return printer;
}

MagazinePrinter& BuildBoxZonePrinter(Object& root, const StationLayout& layout) {
    // Both components stay on the root and share one table, one slot stack and one label, so a
    // change to any of these reaches both.
    const Printer& printer = BuildPrinter(root, layout);
    auto& magazine = root.Add<MagazinePrinter>();
    magazine._table = printer._table;
    magazine._paperHolder = printer._paperHolder;
    magazine._paperSpawnPoint = printer._paperSpawnPoint;
    magazine._doPunchJuciy = printer._doPunchJuciy;
    magazine.maxLabel = printer.maxLabel;
    magazine.printRate = DataAsset<PrinterDataSo>("PrinterData").data.initRate;
    magazine.isShaking = true;
    return magazine;
}

} // namespace Quillmont
