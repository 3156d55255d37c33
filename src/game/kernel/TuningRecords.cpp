/*
 * Fills the tuning records from data. Each field passes its current value as the fallback, so a
 * missing key writes back what was there. `TuningAsset` reads once into a zeroed record, so there
 * a missing key means 0.
 */
#include "game/kernel/TuningRecords.h"

namespace Quillmont {

void GamePlayData::Read(const Data& data) {
    PrinterMaxPaper = data.Get("PrinterMaxPaper", PrinterMaxPaper);
    EachPaperIncome = data.Get("EachPaperIncome", EachPaperIncome);
}

// Binding machines and desks share this record through aliases, so a change here reaches them all.
void SpeedCurve::Read(const Data& data) {
    speedUpInit = data.Get("speedUpInit", speedUpInit);
    growthRate = data.Get("growthRate", growthRate);
}

// Data with only an `initRate` of 2 sets that field and leaves the capacity and both percentages
// unchanged.
void PrinterData::Read(const Data& data) {
    initCapacity = data.Get("initCapacity", initCapacity);
    initRate = data.Get("initRate", initRate);
    capacityPercent = data.Get("capacityPercent", capacityPercent);
    ratePercent = data.Get("ratePercent", ratePercent);
}

void OfferData::Read(const Data& data) {
    activeNextBoosterObject = data.Get("activeNextBoosterObject", activeNextBoosterObject);
    activeBoosterObject = data.Get("activeBoosterObject", activeBoosterObject);
    activeBoosterMode = data.Get("activeBoosterMode", activeBoosterMode);
    active2XIncomeMode = data.Get("active2XIncomeMode", active2XIncomeMode);
    activeFeverMode = data.Get("activeFeverMode", activeFeverMode);
    activeScooterMode = data.Get("activeScooterMode", activeScooterMode);
    activeMagnetMode = data.Get("activeMagnetMode", activeMagnetMode);
    activeVipHelperMode = data.Get("activeVipHelperMode", activeVipHelperMode);
}

} // namespace Quillmont
