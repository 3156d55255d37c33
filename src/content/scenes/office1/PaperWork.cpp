#include "content/scenes/office1/PaperWork.h"

#include "content/templates/Desks.h"
#include "content/templates/Printers.h"

namespace Quillmont {

void BuildPaperWork(Office1Scene& scene) {
    // Stations of a kind share their offsets, so the first of each stands for all.
    const auto recipe = [&scene](std::string name, std::string_view first, auto build) {
        return Template{std::move(name),
                        [layout = scene.layout.Station(first), build](Object& root) { build(root, layout); }};
    };
    scene.office1.printerFactory.recipe = recipe("printer", "printer1", BuildPrinter);
    scene.office1.BoxZonePrinterFactory.recipe = recipe("box zone printer", "bookPrinter", BuildBoxZonePrinter);
    scene.office1.PaperToMoneyTableFactory.recipe = recipe("desk", "desk1", BuildDesk);
    scene.office1.PaperToMoney4TableFactory.recipe = recipe("four desk", "fourDesk", BuildFourDesk);
    PrepareWorkerLooks();
}

} // namespace Quillmont
