#include "content/scenes/office/MissionList.h"

#include "content/scenes/office1/MissionActions.h"
#include "content/scenes/office1/UnlockZones.h"
#include "content/templates/Guides.h"
#include "game/boosters/BoosterController.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/missions/MissionBar.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/missions/MissionMarks.h"
#include "game/upgrades/HelperUpgradePopup.h"
#include "packages/economy/Configuration.h"

namespace Quillmont {
namespace {

std::vector<Data> Entries() {
    return Data::Load("data/missions/Office1.json")["missions"].Items();
}

MissionID IdOf(const Data& entry) {
    return EnumNamed<MissionID>(entry.Get<std::string>("id"));
}

/// Reads [station or zone, kind].
Vec3 PlaceOf(const OfficeLayout& layout, const Data& point) {
    const auto name = point[0].As<std::string>(), kind = point[1].As<std::string>();
    for (const StationLayout& station : layout.Stations()) {
        if (station.name == name) return station.Zone(kind).center;
    }
    return layout.Zone(name, kind).center;
}

MissionsDefinition ReadDefinition(const Data& entry) {
    return {.missionName = NameOf(IdOf(entry)),
            .missionIcon = Sprite(entry.Get<std::string>("icon")),
            .requiredAmount = entry.Get("count", entry.Get("cash", 0)),
            .missionId = NameOf(IdOf(entry)),
            .isProgressive = entry.Has("count") || entry.Has("cash"),
            .isSubTask = entry.Has("cash")};
}

Object& AddPoint(Object& points, const OfficeLayout& layout, const Data& entry) {
    Object& point = points.AddChild(NameOf(IdOf(entry)), PlaceOf(layout, entry["point"]));
    if (entry.Has("thenPoint")) {
        auto& waypoint = point.Add<MissionWaypoint>();
        waypoint.ID = IdOf(entry);
        waypoint.itemId = entry.Get<std::string>("thenOwned");
        waypoint.next = PlaceOf(layout, entry["thenPoint"]);
    }
    if (entry.Has("fetch")) {
        auto& trip = point.Add<MissionTrip>();
        trip.ID = IdOf(entry);
        trip.fetch = points.AddChild(NameOf(IdOf(entry)) + "Fetch", PlaceOf(layout, entry["fetch"]));
        trip.boxes = entry.Get<std::string>("goods") == "boxes";
    }
    return point;
}

MissionModel ReadMission(const Office1Scene& scene, Object& points, const Data& entry) {
    MissionModel mission;
    mission.ID = IdOf(entry);
    mission.missionSo = std::make_shared<MissionsDefinition>(ReadDefinition(entry));
    if (entry.Has("point")) mission.tutorialPoint = AddPoint(points, scene.layout, entry);
    mission.cameraMovement = entry.Get("glance", true);
    mission.showIndicator = entry.Get("line", true);
    mission.befourTutWaitTime = entry.Get("wait", 0.0f);
    mission.guided = entry.Get("guided", false);
    for (const std::string& id : entry.Get("reveals", std::vector<std::string>())) {
        mission.ShowAfterThisTutorial.emplace_back(ZoneWrapper(scene, id));
    }
    return mission;
}

Mission& AddView(Object& parent, std::string name) {
    auto& view = parent.AddChild(std::move(name)).Hide().Add<Mission>();
    AddPointer(view);
    return view;
}

} // namespace

MissionHandlerOffice1& AddMissionHandler(Object& root) {
    Object& object = root.AddChild("missions");
    auto& missions = object.Add<MissionCreator>();
    auto& handler = object.Add<MissionHandlerOffice1>();
    handler.missionCreator = missions;
    Configuration& items = Configuration::Load();
    handler.printerInventoryItem = items.GetPlayerInventoryItem("printer_100");
    handler.deskInventoryItem = items.GetPlayerInventoryItem("desk1");
    handler.deskInventoryItem2 = items.GetPlayerInventoryItem("desk2");
    return handler;
}

void BuildMissionList(Office1Scene& scene, MissionHandlerOffice1& handler) {
    MissionCreator& missions = *handler.missionCreator;
    Object& root = missions.Self();
    missions.missionList = {AddView(root, "firstView"), AddView(root, "secondView")};
    missions.clickedMission = AddView(root, "tappedView");
    missions.missionBar = AddMissionBar(scene.model.mainPanel->Self());
    scene.model.mainPanel->missionBar = missions.missionBar->Self();
    AddGuideLine(root, scene.model);

    Object& points = root.AddChild("points");
    handler.printer1Pos = points.AddChild("tripStart", scene.layout.Station("printer1").Zone("send").center);
    handler.desk1Pos = points.AddChild("tripEnd", scene.layout.Station("desk1").Zone("receive").center);
    for (const Data& entry : Entries()) {
        missions.missionModel.push_back(std::make_shared<MissionModel>(ReadMission(scene, points, entry)));
    }
    WireMissionActions(scene, handler);
}

void StoreMissionsBefore(MissionID id) {
    const std::vector<Data> entries = Entries();
    const auto last = std::ranges::find(entries, id, IdOf);
    if (last == entries.end()) Raise("the first office has no mission {}", NameOf(id));
    for (auto entry = entries.begin(); entry != last; ++entry) {
        PlayerprefManager::SetMissionIsDone(1, NameOf(IdOf(*entry)));
        BoosterController::SkipFirstUse(IdOf(*entry));
    }
    // The helpers' window ends these two only at the matching step of its tutorial.
    const int step = PlayerprefManager::GetMissionIsDone(NameOf(MissionID::HireHelper)) +
                     PlayerprefManager::GetMissionIsDone(NameOf(MissionID::FirstUpgradeHelper));
    PlayerprefManager::SetCommandIndex(HelperUpgradePopup::kTutorialKey, step);
}

} // namespace Quillmont
