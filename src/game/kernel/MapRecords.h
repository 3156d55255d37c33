// The records that the map of the offices is made of. Descriptions are text names and pictures are sprite keys.
// One asset, `OfficeMapData`, holds the buildings and the roads between them; the map, the offices' check that opens
// the next one, and idle income all read it, and all ask it whether a building is open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/kernel/PlayerprefManager.h"

namespace Quillmont {

NAMED_ENUM(MileStoneName, UnlockHr, UnlockJoyroom, UnlockBookZone, FillStorage, UnlockScienceShelves,
           UnlockCashierCounter, Deliver200BooksToTheTrucks, HireStorageHelper, UnlockMagicShelves)

/// One stop on the road between two offices.
struct MilestonePoint {
    MileStoneName mileStoneName{};
    std::string inventory; ///< The id of the item whose ownership completes it, where no counter does.
    std::string iconActive;
    std::string iconDeactive;
    std::string description;
    int milestoneNum = 0;
};

/// The road from one office to the next.
struct MilestonesGroup {
    OfficeNameInMap currentOfficeName{};
    OfficeNameInMap nextOfficeName{};
    std::string startPoint;
    std::string EndPoint;
    int ReachToMilestoneNum = 0; ///< So many milestones, or more, open the next office.
    std::vector<MilestonePoint> points;
};

/// One level of an office's idle income.
struct OfficesUpgradeData {
    int addedValue = 0;    ///< Cash for every 10 idle seconds.
    int capacityValue = 0; ///< The most cash that can pile up.
    int upgradeCost = 0;   ///< In cash.
    int gemNum = 0;        ///< The price in gems.
};

/// An office's idle-income levels, and which of them is in force.
struct OfficeUpgradeController {
    std::vector<OfficesUpgradeData> UpgradeDatas;
    int uIndex = 0;

    void SetValue(const std::string& mapName) { uIndex = PlayerprefManager::GetOfficeUpgradeNum(mapName); }
    /// The level in force; the last one if the stored step lies beyond the ladder.
    const OfficesUpgradeData& Current() const;
    bool IsMax() const { return uIndex >= int(UpgradeDatas.size()) - 1; }
};

/// A building of the map. Its ladder is the one that every reader of this building shares.
struct OfficeBuildingProperties : Referable {
    explicit OfficeBuildingProperties(const Data& data);

    std::string officeName; ///< Its map name, as "CurrentOffice" holds it.
    std::string officeScene;
    bool isUnlock = false; ///< As authored until `SetValue`.
    std::string title;
    std::string description;
    std::string icon;
    int milestoneRequired = 0; ///< 0 for a building that is open from the start.
    OfficeUpgradeController upgradeController;

    /// Decides `isUnlock` by the milestones.
    void SetValue();
};

/// The city: its buildings, in the order of the offices, and the roads of milestones between them.
class OfficeMapData : public Referable {
public:
    explicit OfficeMapData(const Data& data);
    static OfficeMapData& Load() { return DataAsset<OfficeMapData>("map/OfficeMap"); }

    std::vector<Ref<OfficeBuildingProperties>> offices;
    std::vector<MilestonesGroup> mileStoneList;
    int nextOfficepeningRevenue = 100000; ///< The total revenue that the next-office zone counts towards.

    /// Absent for a name that no building has.
    Ref<OfficeBuildingProperties> GetBuilding(std::string_view mapName) const;
    /// The position of the building in `offices`, -1 if there is none.
    int GetBuildingIndex(std::string_view mapName) const;
    /// The road that leads to, or starts at, the building; null if there is none.
    const MilestonesGroup* GetRouteTo(std::string_view mapName) const;
    const MilestonesGroup* GetRouteFrom(std::string_view mapName) const;

    /// The one test of a milestone: its counter reached, or its item owned.
    static bool MileStoneIsDone(const MilestonePoint& point);
    static int DoneCount(const MilestonesGroup& route);
    /// Whether the building is open: one that needs no milestones always is; another once the road to it has at
    /// least its number done. A name that no building has is closed.
    bool IsUnlockNextOffice(std::string_view mapName) const;
};

} // namespace Quillmont
