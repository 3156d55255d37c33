/*
 * Fills the office's factories with recipes, which build a station only when they are run. Most go
 * through Recipe, which ties a build function to the layout and data it needs. The exchange
 * service is the exception: it is made in the scene straight away.
 */
#include "content/scenes/office1/BookWork.h"

#include "content/templates/BookStations.h"
#include "content/templates/Machines.h"
#include "content/templates/Storage.h"
#include "game/exchange/ExchangeManager.h"
#include "game/storage/BoxToMoneyDelieryTable.h"

namespace Quillmont {
namespace {

// The arguments are taken and captured by value. The callers pass locals, such as the desk's
// layout, that are gone by the time the template is run.
template <class Build, class... Args>
Template Recipe(std::string name, Build build, Args... args) {
    return {std::move(name), [=](Object& root) { build(root, args...); }};
}

} // namespace

void BuildBookWork(Office1Scene& scene) {
    // Stations across the hall are built alike, and mirrored by the zones that sell them.
    const StationLayout desk = scene.layout.Station("scienceDesk");
    for (const Data& genre : Data::Load("data/BookWork.json")["genres"].Items()) {
        const auto name = genre.Get<std::string>("station");
        // Keyed by the station's name from the data. Each desk gets the science desk's layout, and
        // only the genre entry differs.
        scene.genreDesks[name] = Recipe(name, BuildGenreDesk, desk, genre);
    }
    scene.office1.paperToBoxTableFactory.recipe = Recipe("binder", BuildBinder, scene.layout.Station("binder1"));
    // Trucks need no layout, so the build function serves as the recipe itself.
    scene.office1.truckFactory.recipe = {"truck", BuildTruck};

    // No zone of this office sells these.
    scene.office1.PaperToFileTableFactory.recipe = Recipe("fileDesk", BuildFileDesk, scene.layout.Station("binder1"));
    scene.office1.boxDeliverTableFactory.recipe =
        Recipe("deliveryTable", BuildDeliveryTable, scene.layout.Station("deliveryTable"));
    scene.office1.boxDeliverySystemFactory.recipe = {"boxDelivery",
                                                     [](Object& root) { root.Add<BoxDeliverySystem>(); }};
}

void BuildMachines(Office1Scene& scene) {
    const OfficeLayout& layout = scene.layout;
    scene.model.vecndingMachineFactory.recipe = Recipe("cashMachine", BuildCashMachine, layout.Station("cashMachine"));
    scene.office1.vecndingMachineFactory_Gem.recipe =
        Recipe("gemMachine", BuildGemMachine, layout.Station("gemMachine"), layout.Zone("gemCraft", "window"));
    scene.model.exchangeMachineFactory.recipe = Recipe("exchange", BuildExchangeMachine, layout.Station("exchange"));

    // The service is separate from the machine, whose recipe above may be run later or not at all.
    auto& exchange = scene.root.AddChild("exchangeService").Add<ExchangeManager>();
    exchange.data = DataAsset<ExchangeSo>("ExchangeData");
    scene.model.exchangeManager = exchange;
}

} // namespace Quillmont
