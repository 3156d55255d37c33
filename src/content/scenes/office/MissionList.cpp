/*
 * Turns an office's JSON list of missions into models for the sequencer, and puts an object at a
 * mission's place with the components that guide the player. ReadMission, ReadDefinition and
 * AddPoint each pick their own keys from the same entry. An office makes the sequencer first, then
 * its views, which yield the parent for the points, and then the list. MissionWiring looks models
 * up by id, so it can be used once the list is in.
 */
#include "content/scenes/office/MissionList.h"

#include "content/scenes/office/Roster.h"
#include "content/templates/Guides.h"
#include "engine/physics/Collider.h"
#include "game/hud/MainPanel.h"
#include "game/missions/GuideActions.h"
#include "game/missions/MissionBar.h"
#include "game/missions/MissionCreator.h"
#include "game/missions/MissionMarks.h"

namespace Quillmont {
namespace {

// A "count" sets the amount, or else "cash" does. {"count": 3} gives 3 and a progressive mission,
// {"cash": 500} gives 500 and a progressive sub-task, and an entry with neither gives 0 and
// neither flag.
MissionsDefinition ReadDefinition(const Data& entry) {
    return {.missionName = StoredNameOf(entry),
            .missionIcon = Sprite(entry.Get<std::string>("icon")),
            .requiredAmount = entry.Get("count", entry.Get("cash", 0)),
            .missionId = NameOf(IdOf(entry)),
            .isProgressive = entry.Has("count") || entry.Has("cash"),
            .isSubTask = entry.Has("cash")};
}

/// Leads to the work that earns what the mission asks for, while it cannot be paid.
void AddSaving(Object& points, Object& point, const Data& entry) {
    auto& saving = point.Add<MissionSaving>();
    saving.ID = IdOf(entry);
    saving.target = entry.Has("cash");
    // A mission that asks for cash already has its point at the work. Others get a second object
    // for it, named after the id with "Work" and given no place here.
    saving.work = saving.target ? point : points.AddChild(NameOf(IdOf(entry)) + "Work");
    if (entry.Has("pays")) saving.level = EnumNamed<OfficeDataName>(entry.Get<std::string>("pays"));
}

Object& AddPoint(Object& points, const OfficeLayout& layout, const Data& entry) {
    // Raised where the pointer would otherwise hang over someone who stands beside the place.
    const Vec3 lift{0, entry.Get("lift", 0.0f), 0};
    Object& point = points.AddChild(NameOf(IdOf(entry)), PlaceOf(layout, entry["point"]) + lift);
    // An entry with "thenPoint" must also have "thenOwned", which is read without a fallback. The
    // same goes for "fetch" and "goods" below.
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
    // Missions about money get the saving guide, and so do those that point at an "unlock" zone,
    // unless they are guided. A guided mission with "pays" still gets it, because the first two
    // tests do not look at "guided".
    if (entry.Has("cash") || entry.Has("pays") ||
        (entry["point"][1].As<std::string>() == "unlock" && !entry.Get("guided", false))) {
        AddSaving(points, point, entry);
    }
    return point;
}

MissionModel ReadMission(const OfficeScene& scene, Object& points, const Data& entry) {
    MissionModel mission;
    mission.ID = IdOf(entry);
    mission.missionSo = std::make_shared<MissionsDefinition>(ReadDefinition(entry));
    // Without a "point" the mission has no tutorialPoint yet, and PointAtOffer can supply one
    // later.
    if (entry.Has("point")) mission.tutorialPoint = AddPoint(points, scene.layout, entry);
    // The camera glance and the guide line are on unless the entry turns them off, while the wait
    // and the guided flag are off unless it sets them.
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

// Stations are tried before the layout's own zones, so a station hides a zone of the same name.
// For ["boss", "window"] the result is the centre of the boss station's window; a name that no
// station bears goes to the layout.
Vec3 PlaceOf(const OfficeLayout& layout, const Data& point) {
    const auto name = point[0].As<std::string>(), kind = point[1].As<std::string>();
    for (const StationLayout& station : layout.Stations()) {
        if (station.name == name) return station.Zone(kind).center;
    }
    return layout.Zone(name, kind).center;
}

std::vector<Data> MissionEntries(std::string_view office) {
    return Data::Load(fmt::format("data/missions/{}.json", office))["missions"].Items();
}

MissionID IdOf(const Data& entry) {
    return EnumNamed<MissionID>(entry.Get<std::string>("id"));
}

std::string StoredNameOf(const Data& entry) {
    return entry.Get("name", NameOf(IdOf(entry)));
}

void PointAtOffer(MissionModel& mission, Object& offer) {
    // As a child of the offer, the point moves with it. It replaces a point that the list may have
    // given the mission.
    mission.tutorialPoint = offer.AddChild("missionPoint");
}

// Needs a mission that already has its tutorialPoint. The trigger sits at that point, raised by
// its "lift" if it has one; just the size of the area is used, not its centre.
void EndOnArrival(MissionModel& mission, const Area& area) {
    Object& object = mission.tutorialPoint->AddChild("area").Hide();
    AddTrigger(object, area.Size(2));
    object.Add<MissionArea>().ID = mission.ID;
    // The trigger is hidden at first, and this list has it shown for its own mission.
    mission.ShowJustInThisTutorialObj.emplace_back(object);
}

MissionCreator& AddMissionCreator(Object& root) {
    return root.AddChild("missions").Add<MissionCreator>();
}

Object& AddMissionViews(OfficeScene& scene, MissionCreator& missions) {
    Object& root = missions.Self();
    missions.missionList = {AddView(root, "firstView"), AddView(root, "secondView")};
    missions.clickedMission = AddView(root, "tappedView");
    // The bar hangs on the HUD's object, so the record's main panel must exist by now. The
    // sequencer and the panel both refer to this one bar.
    missions.missionBar = AddMissionBar(scene.model.mainPanel->Self());
    scene.model.mainPanel->missionBar = missions.missionBar->Self();
    AddGuideLine(root, scene.model);
    return root.AddChild("points");
}

void ShowLaterOfficeButtons() {
    GuideActions::MissionBtnState(true);
    GuideActions::InitBtnState(true);
    GuideActions::MapBtnState(true);
    GuideActions::ShopBtnState(true);
    GuideActions::LeaderboardBtnState(true);
}

void AddMissions(const OfficeScene& scene, MissionCreator& missions, Object& points, std::string_view office) {
    for (const Data& entry : MissionEntries(office)) {
        missions.missionModel.push_back(std::make_shared<MissionModel>(ReadMission(scene, points, entry)));
    }
}

MissionModel& MissionWiring::Mission(MissionID id) const {
    // The id must be in this office's list, since the result is dereferenced. The sequencer is
    // held as const, yet the model it leads to can be changed.
    return *_missions.GetMissionModel(id);
}

void MissionWiring::JustIn(MissionID id, std::function<void()> action) const {
    // Actions are appended, so several can hang on one mission, in the order of the calls.
    Mission(id).actionJustInTut.push_back(std::move(action));
}

void MissionWiring::Lasting(MissionID id, std::function<void()> action) const {
    Mission(id).actionAfterArriveTut.push_back(std::move(action));
}

} // namespace Quillmont
