#include "content/scenes/office3/LibraryMissions.h"

#include "content/scenes/office/MissionList.h"
#include "content/scenes/office3/Office3Scene.h"
#include "game/missions/MissionHandlerOffice3.h"

namespace Quillmont {
namespace {

constexpr std::string_view kLibraryMissions = "Office3";
constexpr float kOverThePigman = 1.2f; ///< As the pig mission's own point is lifted in the list.

void WireMissionActions(MissionHandlerOffice3& handler) {
    using enum MissionID;
    const MissionWiring on(*handler.missionCreator);
    on.Mission(GetStartRewardOff3).actionBeforeArraiveTut.emplace_back(ShowLaterOfficeButtons);
    on.Lasting(GetStartRewardOff3, ShowLaterOfficeButtons);
    on.JustIn(GetStartRewardOff3, [handler = Ref<MissionHandlerOffice3>(handler)] { handler->ShowStartReward(); });
}

} // namespace

MissionHandlerOffice3& AddLibraryMissionHandler(Object& root) {
    return AddOfficeMissionHandler<MissionHandlerOffice3>(root);
}

void BuildLibraryMissions(Office3Scene& scene, MissionHandlerOffice3& handler) {
    MissionCreator& missions = *handler.missionCreator;
    Object& points = AddMissionViews(scene, missions);
    // The ancient book's stages: restore it at the work table, lay it on the display desk, wait for the pigman.
    handler.RecieveAncientBookPosition =
        points.AddChild("ancientPile", scene.layout.Zone("ancientPile", "send").center);
    handler.EditAncientBookPosition =
        points.AddChild("workTable", scene.layout.Station("workTable").Zone("activate").center);
    handler.DeliverAncientBookPosition =
        points.AddChild("displayDesk", scene.layout.Station("displayDesk").Zone("receive").center);
    // Over the pigman's head, who waits beside this place.
    handler.WaitForPigPosition =
        points.AddChild("pigWait", scene.layout.Zone("pigMission", "trigger").center + kUp * kOverThePigman);
    handler.stage1Desc = "Restore the ancient book at the work table";
    handler.stage2Desc = "Lay the restored book on the display desk";
    handler.stage3Desc = "Wait for the pigman to come and eat it";
    AddMissions(scene, missions, points, kLibraryMissions);
    WireMissionActions(handler);
}

} // namespace Quillmont
