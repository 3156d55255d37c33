#include "content/scenes/office2/Office2Scene.h"

#include "content/scenes/office/Hud.h"
#include "content/scenes/office/LeaderBoard.h"
#include "content/scenes/office/Theme.h"
#include "content/scenes/office2/BookCustomers.h"
#include "content/scenes/office2/Counter.h"
#include "content/scenes/office2/Office2Scenery.h"
#include "content/scenes/office2/Shelves.h"
#include "content/scenes/office2/StoreMissions.h"
#include "content/scenes/office2/StoreStaff.h"
#include "content/scenes/office2/Supply.h"
#include "content/templates/BoosterTemplates.h"
#include "content/templates/Items.h"
#include "content/templates/PlayerTemplate.h"
#include "content/templates/SoundTemplates.h"
#include "content/windows/AdBreak.h"
#include "content/windows/PopupFrame.h"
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
    Office2Scene scene{{root, OfficeLayout(kLayout), *controller.model},
                       *controller.office2Model,
                       controller,
                       *missions.missionCreator};

    AddSound(root, scene.layout.Key());
    AddUnderlay(root);
    BuildHud(scene);
    AddCollectFeedback(scene);
    BuildOffice2Scenery(root);
    AddTheme(*root.FindChild("scenery"), "store");
    AddPlayer(root, scene.layout.Point("spawn"), scene.model);
    BuildDeviceChecks(scene);
    ProvideTokens(scene.model);
    BuildSupply(scene);
    BuildShelves(scene);
    BuildCounter(scene);
    BuildStoreStaff(scene);
    BuildBookCustomers(scene);
    BuildLeaderBoard(scene);
    AddAdBreak(root, scene.model);
    AddBoosters(root, scene.layout.Points("boosters"), scene.layout.Zone("vip", "window").center, scene.model);
    BuildStoreMissions(scene, missions);
}

} // namespace Quillmont
