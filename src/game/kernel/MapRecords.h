// The records that the map of the offices is made of. Descriptions are text names and pictures are sprite keys.
// Waits for the map.
#pragma once

#include <string>
#include <vector>

#include "game/kernel/PlayerprefManager.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

NAMED_ENUM(MileStoneName, UnlockHr, UnlockJoyroom, UnlockBookZone, FillStorage, UnlockScienceShelves,
           UnlockCashierCounter, Deliver200BooksToTheTrucks, HireStorageHelper, UnlockMagicShelves)

/// One stop on the road between two offices.
struct MilestonePoint {
    MileStoneName mileStoneName{};
    Ref<PlayerInventoryItem> inventory;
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
    int ReachToMilestoneNum = 0; ///< So many milestones open the next office.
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
};

} // namespace Quillmont
