// What each model of an upgradable station carries: its looks, and the numbers of its level.
#pragma once

#include <string>

#include "game/kernel/TuningRecords.h"

namespace Quillmont {

using DeskSetupDataSo = TuningAsset<DeskData>;
using FourDeskSetupDataSo = TuningAsset<FourDeskData>;

/// Marks one model of a station.
class UpgradableItemData final : public Component {
public:
    std::string model; ///< Its key, from which popups paint its picture.
};

/// Turns a model's level into the station's working values, by the tuning record in force.
class UpgradeFactors : public Component {
public:
    int level = 1;
};

/// For stations with one value: seconds per sheet at a desk, sheets per second at the binding machine.
class SpeedFactors : public UpgradeFactors {
public:
    float GetSpeed() const { return tuning->data.speedUpInit - GrowthRate() * float(level - 1); }
    float GrowthRate() const { return tuning->data.growthRate; }

    Ref<TuningAsset<SpeedCurve>> tuning;
};

class DeskSetupFactors final : public SpeedFactors {};
class FourDeskSetupFactors final : public SpeedFactors {};
class BindingMachineFactors final : public SpeedFactors {};

class PrinterFactors final : public UpgradeFactors {
public:
    /// Sheets per second.
    float GetRate() const {
        const PrinterData& data = tuning->data;
        return data.initRate + data.ratePercent * (data.initRate * float(level - 1));
    }
    int GetCapacity() const {
        const PrinterData& data = tuning->data;
        return data.initCapacity + int(data.capacityPercent * float((level - 1) * data.initCapacity));
    }

    Ref<PrinterDataSo> tuning;
};

} // namespace Quillmont
