#include "content/scenes/office2/StoreMissions.h"

#include "content/scenes/office/MissionList.h"
#include "content/scenes/office2/Office2Scene.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterZone.h"
#include "game/missions/MissionHandlerOffice2.h"
#include "game/office/Office2Controller.h"
#include "game/storage/StorageManagerOffice2.h"

namespace Quillmont {
namespace {

constexpr std::string_view kStoreMissions = "Office2";

void WireMissionActions(Office2Scene& scene, MissionHandlerOffice2& handler) {
    using enum MissionID;
    MissionCreator& missions = *handler.missionCreator;
    const auto mission = [&](MissionID id) -> MissionModel& { return *missions.GetMissionModel(id); };
    // Just-in actions run again at a restart only while their mission is current; lasting ones, at every restart.
    const auto justIn = [&](MissionID id, auto action) { mission(id).actionJustInTut.emplace_back(action); };
    const auto lasting = [&](MissionID id, auto action) { mission(id).actionAfterArriveTut.emplace_back(action); };

    mission(GetStartRewardOff2).actionBeforeArraiveTut.emplace_back(ShowLaterOfficeButtons);
    lasting(GetStartRewardOff2, ShowLaterOfficeButtons);
    justIn(GetStartRewardOff2, [handler = Ref<MissionHandlerOffice2>(handler)] { handler->ShowStartReward(); });
    justIn(FreeXIncom, MissionHandlerOffice2::Show2XIncomBooster);
    lasting(FreeXIncom, GuideActions::ShowBoosetr);
    mission(HireStorageHelperOff2).ShowAfterThisTutorial.emplace_back(scene.office2.storageManager->Self());
    PointAtOffer(mission(FreeXIncom), scene.model.boosterController->xIncomeZone->Self());
    EndOnArrival(mission(CheckOnTheCustomersOff2), scene.layout.Station("counter").Zone("cash"));
    lasting(UnlockOutDoorOff2, [store = Ref<Office2Controller>(scene.controller)] { store->ShowBookOrderZone(); });
}

} // namespace

MissionHandlerOffice2& AddStoreMissionHandler(Object& root) {
    return AddOfficeMissionHandler<MissionHandlerOffice2>(root);
}

void BuildStoreMissions(Office2Scene& scene, MissionHandlerOffice2& handler) {
    MissionCreator& missions = *handler.missionCreator;
    Object& points = AddMissionViews(scene, missions);
    handler.storagePos = points.AddChild("storage", scene.layout.Station("storage_science").Zone("send").center);
    handler.scienceAreaPos = points.AddChild("scienceArea", scene.layout.Station("scienceArea").Zone("plot").center);
    AddMissions(scene, missions, points, kStoreMissions);
    WireMissionActions(scene, handler);
}

} // namespace Quillmont
