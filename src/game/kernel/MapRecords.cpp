/*
 * Builds the city's buildings and roads from data, then decides from stored counters and owned
 * items which buildings are open. The lookups match by map name, and the open test goes from a
 * building to the road that leads to it and on to the count of its finished milestones. That
 * answer is worked out afresh on each call. `SetValue` asks the shared map asset and keeps the
 * result in `isUnlock`, so later progress shows there only after another call.
 */
#include "game/kernel/MapRecords.h"

#include <algorithm>

#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

constexpr int kTrucksForFullStorage = 4;
constexpr int kBooksForTheTrucks = 200;

OfficesUpgradeData ReadLevel(const Data& data) {
    return {.addedValue = data.Get<int>("addedValue"),
            .capacityValue = data.Get<int>("capacityValue"),
            .upgradeCost = data.Get<int>("upgradeCost"),
            .gemNum = data.Get<int>("gemNum")};
}

MilestonesGroup ReadRoute(const Data& data) {
    // The lookups compare the names of these two values with a map name, so a building's
    // `officeName` must be spelled exactly like its enumerator.
    MilestonesGroup route{.currentOfficeName = EnumNamed<OfficeNameInMap>(data.Get<std::string>("currentOfficeName")),
                          .nextOfficeName = EnumNamed<OfficeNameInMap>(data.Get<std::string>("nextOfficeName")),
                          .startPoint = data.Get<std::string>("startPoint"),
                          .EndPoint = data.Get<std::string>("EndPoint"),
                          .ReachToMilestoneNum = data.Get<int>("ReachToMilestoneNum")};
    for (const Data& point : data["points"].Items()) {
        // `inventory` and `milestoneNum` may be left out. A point without an inventory id can be
        // finished only if its name is one of the two that a counter decides.
        route.points.push_back({.mileStoneName = EnumNamed<MileStoneName>(point.Get<std::string>("mileStoneName")),
                                .inventory = point.Get<std::string>("inventory", ""),
                                .iconActive = point.Get<std::string>("iconActive"),
                                .iconDeactive = point.Get<std::string>("iconDeactive"),
                                .description = point.Get<std::string>("description"),
                                .milestoneNum = point.Get("milestoneNum", 0)});
    }
    return route;
}

} // namespace

const OfficesUpgradeData& OfficeUpgradeController::Current() const {
    // With 5 levels, a stored step of 7 gives index 4 and a negative one gives 0. The ladder must
    // not be empty, as the upper bound would then be -1, below the lower one.
    return UpgradeDatas[std::clamp(uIndex, 0, int(UpgradeDatas.size()) - 1)];
}

OfficeBuildingProperties::OfficeBuildingProperties(const Data& data)
    : officeName(data.Get<std::string>("officeName")),
      officeScene(data.Get<std::string>("officeScene")),
      isUnlock(data.Get("isUnlock", false)),
      title(data.Get<std::string>("title")),
      description(data.Get<std::string>("description")),
      icon(data.Get<std::string>("icon")),
      milestoneRequired(data.Get<int>("milestoneRequired")) {
    for (const Data& level : data["ladder"].Items()) upgradeController.UpgradeDatas.push_back(ReadLevel(level));
    // Two levels keep the bounds in `Current` valid and leave a step to buy before `IsMax` holds
    // at index 1.
    if (upgradeController.UpgradeDatas.size() < 2) Raise("{}: a ladder needs two levels at least", officeName);
}

void OfficeBuildingProperties::SetValue() {
    isUnlock = OfficeMapData::Load().IsUnlockNextOffice(officeName);
}

OfficeMapData::OfficeMapData(const Data& data) : nextOfficepeningRevenue(data.Get("nextOfficepeningRevenue", 100000)) {
    for (const Data& key : data["buildings"].Items()) {
        offices.emplace_back(DataAsset<OfficeBuildingProperties>(key.As<std::string>()));
    }
    for (const Data& route : data["routes"].Items()) mileStoneList.push_back(ReadRoute(route));
}

Ref<OfficeBuildingProperties> OfficeMapData::GetBuilding(std::string_view mapName) const {
    const int index = GetBuildingIndex(mapName);
    return index < 0 ? nullptr : offices[index];
}

int OfficeMapData::GetBuildingIndex(std::string_view mapName) const {
    for (int index = 0; index < int(offices.size()); ++index) {
        if (offices[index]->officeName == mapName) return index;
    }
    return -1;
}

// The first matching road wins. The pointer leads into `mileStoneList`, so it holds only while
// that list is left unchanged.
const MilestonesGroup* OfficeMapData::GetRouteTo(std::string_view mapName) const {
    for (const MilestonesGroup& route : mileStoneList) {
        if (NameOf(route.nextOfficeName) == mapName) return &route;
    }
    return nullptr;
}

const MilestonesGroup* OfficeMapData::GetRouteFrom(std::string_view mapName) const {
    for (const MilestonesGroup& route : mileStoneList) {
        if (NameOf(route.currentOfficeName) == mapName) return &route;
    }
    return nullptr;
}

bool OfficeMapData::MileStoneIsDone(const MilestonePoint& point) {
    switch (point.mileStoneName) {
        case MileStoneName::Deliver200BooksToTheTrucks:
            return Store::GetInt("BooksDeliveredToOutdoorTrucks") >= kBooksForTheTrucks;
        case MileStoneName::FillStorage: return Store::GetInt("FullStorage") >= kTrucksForFullStorage;
        // An empty id is ruled out first, so a milestone with neither counter nor item counts as
        // not done.
        default: return !point.inventory.empty() && Economy::HasItemInInventory(point.inventory);
    }
}

int OfficeMapData::DoneCount(const MilestonesGroup& route) {
    return int(std::ranges::count_if(route.points, &OfficeMapData::MileStoneIsDone));
}

bool OfficeMapData::IsUnlockNextOffice(std::string_view mapName) const {
    const Ref<OfficeBuildingProperties> building = GetBuilding(mapName);
    if (!building) return false;
    if (building->milestoneRequired == 0) return true;
    // `milestoneRequired` serves only as the test for zero; the threshold is the road's own
    // `ReachToMilestoneNum`. With 5 points and a threshold of 3, finishing the first, second and
    // fifth opens the building, as order doesn't matter.
    const MilestonesGroup* route = GetRouteTo(mapName);
    return route && DoneCount(*route) >= route->ReachToMilestoneNum;
}

} // namespace Quillmont
