#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/scenes/office/OfficeScene.h"
#include "game/kernel/MissionID.h"
#include "game/missions/MissionCreator.h"

namespace Quillmont {

struct MissionModel;

/// Hangs the office's own actions on its missions, found by their ids.
class MissionWiring {
public:
    explicit MissionWiring(const MissionCreator& missions) : _missions(missions) {}

    MissionModel& Mission(MissionID id) const;
    /// Runs again at a restart only while its mission is current.
    void JustIn(MissionID id, std::function<void()> action) const;
    /// Runs at every restart once its mission has started.
    void Lasting(MissionID id, std::function<void()> action) const;

private:
    const MissionCreator& _missions;
};

/// The entries of assets/data/missions/<office>.json, in their order.
std::vector<Data> MissionEntries(std::string_view office);
MissionID IdOf(const Data& entry);
/// The stem of the mission's keys in the store: its "name", or its id's.
std::string StoredNameOf(const Data& entry);
/// The middle of the zone that [station or zone, kind] names.
Vec3 PlaceOf(const OfficeLayout& layout, const Data& point);

/// An offer has its place only once it is made, which is before the pointer is shown.
void PointAtOffer(MissionModel& mission, Object& offer);
/// The mission ends as the player walks into that area, while it is current.
void EndOnArrival(MissionModel& mission, const Area& area);

/// Comes before every station, so that each can ask the sequencer from its first callback on.
MissionCreator& AddMissionCreator(Object& root);
/// The sequencer with the office's handler of missions, which comes with it.
template <class Handler>
Handler& AddOfficeMissionHandler(Object& root) {
    MissionCreator& missions = AddMissionCreator(root);
    auto& handler = missions.Self().Add<Handler>();
    handler.missionCreator = missions;
    return handler;
}
/// The views of the list and the bar on the HUD. Returns the object that holds the missions' points.
Object& AddMissionViews(OfficeScene& scene, MissionCreator& missions);
/// A later office has the buttons from the start that the earlier offices' missions have revealed by now.
void ShowLaterOfficeButtons();
/// The office's list, with its points. Comes after all that it reveals.
void AddMissions(const OfficeScene& scene, MissionCreator& missions, Object& points, std::string_view office);

} // namespace Quillmont
