/*
 * Assembles the first office below one root object. The controller and its record come first, then
 * a short-lived scene value that bundles root, layout and model and is handed from builder to
 * builder. Builders leave results in the model or as named children, and later ones pick them up
 * there, so the order of the calls is part of the contract. Onboarding walkthroughs are attached
 * to the mission handler along the way, and the mission list closes the build.
 */
#include "content/scenes/office1/Office1Scene.h"

#include "content/layout/Sites.h"
#include "content/scenes/map/MapScene.h"
#include "content/scenes/office/Boss.h"
#include "content/scenes/office/Hud.h"
#include "content/scenes/office/LeaderBoard.h"
#include "content/scenes/office/PrizeWheel.h"
#include "content/scenes/office/Theme.h"
#include "content/scenes/office1/BarGame.h"
#include "content/scenes/office1/BookPart.h"
#include "content/scenes/office1/BookWork.h"
#include "content/scenes/office1/Decor.h"
#include "content/scenes/office1/Elevator.h"
#include "content/scenes/office1/Goods.h"
#include "content/scenes/office1/JoyCast.h"
#include "content/scenes/office1/JoyRoom.h"
#include "content/scenes/office1/MissionActions.h"
#include "content/scenes/office1/Office1Scenery.h"
#include "content/scenes/office1/PaperWork.h"
#include "content/scenes/office1/Reception.h"
#include "content/scenes/office1/RepairCorner.h"
#include "content/scenes/office1/Rooms.h"
#include "content/scenes/office1/Staff.h"
#include "content/scenes/office1/UnlockZones.h"
#include "content/templates/BoosterTemplates.h"
#include "content/templates/PlayerTemplate.h"
#include "content/templates/SoundTemplates.h"
#include "content/windows/AdBreak.h"
#include "content/windows/BossWindows.h"
#include "content/windows/PopupFrame.h"
#include "content/windows/QuestWindows.h"
#include "content/windows/ShopWindow.h"
#include "game/hud/MainPanel.h"
#include "game/joyroom/JoyRoom.h"
#include "game/kernel/DataSetter.h"
#include "game/kernel/Revenue.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/missions/ProfileOnBoard.h"
#include "game/office/GameController.h"
#include "game/office/MapCallToActionChecker.h"
#include "game/services/DesignEventSendData.h"

namespace Quillmont {
namespace {

// The tuning component takes its gameplay data from the controller's model, so both work on the
// same asset. That line must stay after the office record is linked.
GameController& AddController(Object& object) {
    auto& controller = object.Add<GameController>();
    LinkOfficeRecord(*controller.model, OfficeName::Office1);
    controller.model->revenue = object.Add<Revenue>();
    object.Add<DesignEventSendData>();
    object.Add<MapCallToActionChecker>();

    auto& tuning = object.Add<DataSetter>();
    tuning.gamePlayDataSO = controller.model->gamePlayDataSO;
    tuning.bindingMechineDataSo = DataAsset<BindingMechineDataSo>("BindingMechineData");
    return controller;
}

} // namespace

void BuildOffice1(Object& root) {
    GameController& controller = AddController(root.AddChild("controller"));
    // Lives only until this function returns. Recipes and callbacks that run later must hold
    // copies or handles taken from it, not a reference to it.
    Office1Scene scene{{root, OfficeLayout("office1"), *controller.model}, *controller.office1Model};

    MissionHandlerOffice1& missions = AddMissionHandler(root);
    AddSound(root, scene.layout.Key());
    AddUnderlay(root);
    BuildHud(scene);
    BuildOffice1Scenery(root);
    // The theme goes on the child named `scenery`, so the scenery has to be built first.
    AddTheme(*root.FindChild("scenery"), "hall");
    BuildGoods(scene);
    BuildPaperWork(scene);
    BuildRepairCorner(scene);
    AddGramophone(root, scene.layout.Prop("gramophone").center);
    AddPlayer(root, scene.layout.Point("spawn"), scene.model);
    BuildDeviceChecks(scene);
    BuildRooms(scene);
    // Must follow `BuildRooms`: the VIP lounge hangs a seat trigger on `VIPHelperZone`, which the
    // rooms' VIP ring puts into the model.
    BuildStaff(scene);
    BuildBookWork(scene);
    BuildMachines(scene);
    BuildReception(scene);
    BuildLeaderBoard(scene);
    BuildPrizeWheel(scene);
    AddAdBreak(root, scene.model);
    BuildBookPart(scene);
    AddBoosters(root, scene.layout.Points("boosters"), scene.layout.Station("vip").Zone("window").center, scene.model);
    BuildUnlockZones(scene);
    BuildElevator(scene);
    AddSites(root, scene.layout);
    BuildBoss(scene);
    missions.bossTemplate = {"greetingBoss", BuildGreetingBoss};
    missions.profileNaration = AddProfileWalkthrough(scene.root, *scene.model.mainPanel->settingBtn).Self();
    // This walkthrough and the shop and map ones below follow one pattern: a hidden child is
    // stored in the handler, then filled with content that refers to the main panel. `BuildHud`
    // must have set that panel by now.
    missions.toDoNaration = scene.root.AddChild("toDoOnBoard").Hide();
    BuildToDoOnBoard(*missions.toDoNaration, *scene.model.mainPanel);
    missions.shopNaration = scene.root.AddChild("shopOnBoard").Hide();
    BuildShopOnBoard(*missions.shopNaration, *scene.model.mainPanel);
    missions.envNaraton = BuildDecor(scene);
    missions.mapNaration = scene.root.AddChild("mapOnBoard").Hide();
    BuildMapOnBoard(*missions.mapNaration, *scene.model.mainPanel);
    JoyRoomManager& joyRoom = BuildJoyRoom(scene);
    BuildJoyCast(scene, joyRoom);
    BuildBarGame(scene, *joyRoom.minigame);
    // Stays last because wiring finds children such as `lockerRoom` and `nextOffice` by name at
    // once; one added afterwards would not be found.
    BuildOffice1Missions(scene, missions);
}

} // namespace Quillmont
