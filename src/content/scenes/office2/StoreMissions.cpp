/*
 * Connects the book store's mission list to the objects its missions act on.
 * AddStoreMissionHandler makes the handler early, and BuildStoreMissions completes it at the end:
 * views and marker points, then the list, then the callbacks that WireMissionActions hangs on
 * single missions.
 */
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

// Looks missions up by id, so the list must be loaded. The storage manager and the booster
// controller are dereferenced here and must be set by then.
void WireMissionActions(Office2Scene& scene, MissionHandlerOffice2& handler) {
    using enum MissionID;
    const MissionWiring on(*handler.missionCreator);
    on.Mission(GetStartRewardOff2).actionBeforeArraiveTut.emplace_back(ShowLaterOfficeButtons);
    on.Lasting(GetStartRewardOff2, ShowLaterOfficeButtons);
    // Holds a Ref of its own, since the callback runs after this function has returned and its
    // parameter is gone.
    on.JustIn(GetStartRewardOff2, [handler = Ref<MissionHandlerOffice2>(handler)] { handler->ShowStartReward(); });
    on.JustIn(FreeXIncom, MissionHandlerOffice2::Show2XIncomBooster);
    on.Lasting(FreeXIncom, GuideActions::ShowBoosetr);
    on.Mission(HireStorageHelperOff2).ShowAfterThisTutorial.emplace_back(scene.office2.storageManager->Self());
    PointAtOffer(on.Mission(FreeXIncom), scene.model.boosterController->xIncomeZone->Self());
    EndOnArrival(on.Mission(CheckOnTheCustomersOff2), scene.layout.Station("counter").Zone("cash"));
    on.Lasting(UnlockOutDoorOff2, [store = Ref<Office2Controller>(scene.controller)] { store->ShowBookOrderZone(); });
}

} // namespace

MissionHandlerOffice2& AddStoreMissionHandler(Object& root) {
    return AddOfficeMissionHandler<MissionHandlerOffice2>(root);
}

void BuildStoreMissions(Office2Scene& scene, MissionHandlerOffice2& handler) {
    MissionCreator& missions = *handler.missionCreator;
    Object& points = AddMissionViews(scene, missions);
    // These points stand below the same parent as the mission views; each takes the middle of a
    // zone in the station's plan, so a moved station takes its point along.
    handler.storagePos = points.AddChild("storage", scene.layout.Station("storage_science").Zone("send").center);
    handler.scienceAreaPos = points.AddChild("scienceArea", scene.layout.Station("scienceArea").Zone("plot").center);
    AddMissions(scene, missions, points, kStoreMissions);
    WireMissionActions(scene, handler);
}

} // namespace Quillmont
