/*
 * Assembles the book store below a given root. The controller and its two records come first, then
 * the mission handler, and an Office2Scene that refers to them is handed from one builder to the
 * next. BuildLaterOfficeStart and BuildLaterOfficeEnd enclose the stations, staff and customers.
 * The missions are filled in last, once the objects they point at exist.
 */
#include "content/scenes/office2/Office2Scene.h"

#include "content/scenes/office/LaterOffice.h"
#include "content/scenes/office2/BookCustomers.h"
#include "content/scenes/office2/Counter.h"
#include "content/scenes/office2/Office2Scenery.h"
#include "content/scenes/office2/SearchGame.h"
#include "content/scenes/office2/Shelves.h"
#include "content/scenes/office2/StoreMissions.h"
#include "content/scenes/office2/StoreStaff.h"
#include "content/scenes/office2/StreetOrders.h"
#include "content/scenes/office2/Supply.h"
#include "content/scenes/office2/ThiefAndGuard.h"
#include "content/scenes/office2/ToyCorner.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/TuningRecords.h"
#include "game/missions/MissionHandlerOffice2.h"
#include "game/office/Office2Controller.h"
#include "packages/economy/Configuration.h"

namespace Quillmont {
namespace {

constexpr std::string_view kLayout = "office2";

Office2Controller& AddController(Object& object) {
    auto& controller = object.Add<Office2Controller>();
    LinkOfficeRecord(*controller.model, OfficeName::Office2);
    // The store's token is worth more than the first office's, which a player leaves rich.
    controller.model->gamePlayDataSO = DataAsset<GamePlayDataSO>("offices/Office2GamePlay");
    controller.model->revenue = object.Add<Revenue>();

    // The shelf areas and the shelf helpers name these same ids as their conditions, so a renamed
    // id has to change there as well.
    Office2Model& store = *controller.office2Model;
    Configuration& items = Configuration::Load();
    store.scienceInventory = items.GetPlayerInventoryItem("scienceShelves");
    store.magicInventory = items.GetPlayerInventoryItem("magicShelves");
    store.musicInventory = items.GetPlayerInventoryItem("musicShelves");
    store.comicInventory = items.GetPlayerInventoryItem("comicShelves");
    return controller;
}

} // namespace

void BuildOffice2(Object& root) {
    Office2Controller& controller = AddController(root.AddChild("controller"));
    MissionHandlerOffice2& missions = AddStoreMissionHandler(root);
    // The inner braces fill the OfficeScene base, and the rest follows the members' order of
    // declaration. The members are references, so the controller and the handler have to outlive
    // the scene; it is a local that ends with this call.
    Office2Scene scene{{root, OfficeLayout(kLayout), *controller.model},
                       *controller.office2Model,
                       controller,
                       *missions.missionCreator};

    BuildLaterOfficeStart(scene, BuildOffice2Scenery, "store");
    BuildSupply(scene);
    BuildShelves(scene);
    BuildCounter(scene);
    BuildStreetOrders(scene);
    BuildSearchGame(scene);
    BuildStoreStaff(scene);
    BuildBookCustomers(scene);
    BuildToyCorner(scene);
    BuildThiefAndGuard(scene);
    BuildLaterOfficeEnd(scene);
    BuildStoreMissions(scene, missions);
}

} // namespace Quillmont
