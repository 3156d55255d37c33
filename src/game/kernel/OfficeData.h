#pragma once

#include "engine/core/Data.h"
#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"

namespace Quillmont {

/// One office's levels, as the save file keeps them.
struct OfficeData {
    OfficeData() = default;
    /// Fields that the data leaves out keep their defaults.
    explicit OfficeData(const Data& data);

    int officeIndex = 1; ///< The number of its `OfficeName`.
    int helperHireLevel = 1;
    int helperMoveSpeedLevel = 1;
    int helperCapacityLevel = 1;
    int managerCollectSpeedLevel = 1;
    int managerCapacityLevel = 1;
    int workerSpeedLevel = 1;
    int vendingMachineLevel = 1;
    int fanBreakChanceLevel = 0;
    int fanBreakTimeLevel = 0;
    int monitorBreakChanceLevel = 0;
    int monitorBreakTimeLevel = 0;
    int keyboardBreakChanceLevel = 0;
    int keyboardBreakTimeLevel = 0;
    int BoxZonePrinter = 1;
    int PaperToBoxPrinter = 1;
    int Scooter = 0;
    int FeverMode = 0;
    int tokenRevenueRate = 1; ///< Tokens for each sheet.
    int profitUpLevel = 1;

    /// The selected field; null for a value that selects none.
    int* Level(OfficeDataName name);
    nlohmann::ordered_json ToJson() const;
};

} // namespace Quillmont
