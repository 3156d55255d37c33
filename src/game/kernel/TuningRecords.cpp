#include "game/kernel/TuningRecords.h"

namespace Quillmont {

void GamePlayData::Read(const Data& data) {
    PrinterMaxPaper = data.Get("PrinterMaxPaper", PrinterMaxPaper);
    EachPaperIncome = data.Get("EachPaperIncome", EachPaperIncome);
}

void SpeedCurve::Read(const Data& data) {
    speedUpInit = data.Get("speedUpInit", speedUpInit);
    growthRate = data.Get("growthRate", growthRate);
}

void PrinterData::Read(const Data& data) {
    initCapacity = data.Get("initCapacity", initCapacity);
    initRate = data.Get("initRate", initRate);
    capacityPercent = data.Get("capacityPercent", capacityPercent);
    ratePercent = data.Get("ratePercent", ratePercent);
}

} // namespace Quillmont
