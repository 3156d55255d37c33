/*
 * Loads, selects and saves an office's levels through one table that ties a save key to a member
 * and, where there is one, a selector. All three operations walk that table, so a new field needs
 * a row there or it is neither read nor written.
 */
#include "game/kernel/OfficeData.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace Quillmont {
namespace {

using enum OfficeDataName;

// `member` is a pointer to member, so one constant table serves every record. `selector` stays
// empty for a field that `Level` must not hand out.
struct Field {
    const char* key;
    int OfficeData::*member;
    std::optional<OfficeDataName> selector;
};

/// In the order of the save file.
constexpr Field kFields[] = {
    {"officeIndex", &OfficeData::officeIndex, std::nullopt},
    {"helperHireLevel", &OfficeData::helperHireLevel, HelperHireLevel},
    {"helperMoveSpeedLevel", &OfficeData::helperMoveSpeedLevel, HelperMoveSpeedLevel},
    {"helperCapacityLevel", &OfficeData::helperCapacityLevel, HelperCapacityLevel},
    {"managerCollectSpeedLevel", &OfficeData::managerCollectSpeedLevel, ManagerMoveSpeedLevel},
    {"managerCapacityLevel", &OfficeData::managerCapacityLevel, ManagerCapacityLevel},
    {"workerSpeedLevel", &OfficeData::workerSpeedLevel, WorkerSpeedLevel},
    {"vendingMachineLevel", &OfficeData::vendingMachineLevel, vendingMachineLevel},
    {"fanBreakChanceLevel", &OfficeData::fanBreakChanceLevel, FanBrekChanceLevel},
    {"fanBreakTimeLevel", &OfficeData::fanBreakTimeLevel, FanWorkTimeLevel},
    {"monitorBreakChanceLevel", &OfficeData::monitorBreakChanceLevel, MonitorBrekChanceLevel},
    {"monitorBreakTimeLevel", &OfficeData::monitorBreakTimeLevel, MonitorWorkTimeLevel},
    {"keyboardBreakChanceLevel", &OfficeData::keyboardBreakChanceLevel, KeyboardBrekChanceLevel},
    {"keyboardBreakTimeLevel", &OfficeData::keyboardBreakTimeLevel, KeyboardWorkTimeLevel},
    {"BoxZonePrinter", &OfficeData::BoxZonePrinter, BoxZonePrinter},
    {"PaperToBoxPrinter", &OfficeData::PaperToBoxPrinter, PaperToBoxPrinter},
    {"Scooter", &OfficeData::Scooter, Scooter},
    {"FeverMode", &OfficeData::FeverMode, FeverMode},
    {"tokenRevenueRate", &OfficeData::tokenRevenueRate, std::nullopt},
    {"profitUpLevel", &OfficeData::profitUpLevel, ProfitUpLevel},
};

} // namespace

OfficeData::OfficeData(const Data& data) {
    // The default member values are already in place here, so each field is its own fallback:
    // without their keys, `profitUpLevel` stays 1 and `Scooter` stays 0. Renaming a key would make
    // existing saves fall back in the same way.
    for (const Field& field : kFields) this->*field.member = data.Get(field.key, this->*field.member);
}

int* OfficeData::Level(OfficeDataName name) {
    for (const Field& field : kFields) {
        // An empty selector equals no enum value, so `officeIndex` and `tokenRevenueRate` never
        // match. The pointer leads into this record: writing through it changes the level itself.
        if (field.selector == name) return &(this->*field.member);
    }
    return nullptr;
}

nlohmann::ordered_json OfficeData::ToJson() const {
    // The ordered variant keeps insertion order, so the output follows the table.
    nlohmann::ordered_json json;
    for (const Field& field : kFields) json[field.key] = this->*field.member;
    return json;
}

} // namespace Quillmont
