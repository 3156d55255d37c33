// The map of the company's offices: a city with a building for each, and the roads of milestones between them.
#pragma once

#include <array>
#include <string_view>

#include "game/Quillmont.h"
#include "game/kernel/MapRecords.h"
#include "packages/events/Simulation.h"

namespace Engine {
class Text;
}

namespace Quillmont {

class Idlemoney;

/// Runs the map scene, which has no office to drive the bus.
class MapController final : public Component {
public:
    /// Absent outside the map.
    static Ref<MapController>& Instance() { return Simulation::GetModel<Ref<MapController>>(); }

    const OfficeMapData& data = OfficeMapData::Load();

    bool IsUnlockNextOffice(std::string_view mapName) const { return data.IsUnlockNextOffice(mapName); }
    /// The road that starts at the building the map was opened from; null if none does.
    const MilestonesGroup* GetCurrentMileStone() const;
    const MilestonesGroup* GetFirstMileStone() const;
    /// Absent if "CurrentOffice" names no building.
    Ref<OfficeBuildingProperties> GetCurrentBuilding() const;
    Ref<OfficeBuildingProperties> GetFirstBuilding() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisabled() override;
    bool IsCurrent() const { return Instance().Get() == this; }
};

/// A building of the map. A tap on it opens its window if it is open, or says why it is closed.
class OfficeBuilding final : public Component {
public:
    Ref<OfficeBuildingProperties> properties;
    std::array<Ref<Object>, 2> boards; ///< "You are here", and "closed".
    Ref<Idlemoney> idleBtn;            ///< Shown on the open buildings that the map was not opened from.

    void OnTapped();
    /// Leaves the map for an office's scene, through the loading window. Going back to the first office ends the map's
    /// introduction if it is still on.
    static void Travel(const std::string& scene);

private:
    void OnFirstFrame() override;
};

/// Shows the company's total revenue.
class OfficeBoard final : public Component {
public:
    Ref<Text> totalRevenueTxt;

private:
    void OnEnabled() override;
    void OnFirstFrame() override { Refresh(); }
    void Refresh();
};

} // namespace Quillmont
