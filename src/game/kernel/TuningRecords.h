// The records of tuning numbers. `Read` overwrites the fields that the data names and leaves the others.
#pragma once

#include "engine/core/Data.h"
#include "game/Quillmont.h"

namespace Quillmont {

struct GamePlayData {
    int PrinterMaxPaper = 0;
    int EachPaperIncome = 0; ///< Cash per token in the first office.

    void Read(const Data& data);
};

/// How a station's speed changes from level to level.
struct SpeedCurve {
    float speedUpInit = 0;
    float growthRate = 0; ///< Subtracted for each level: positive for a delay, negative for a rate.

    void Read(const Data& data);
};

using BindingMechineData = SpeedCurve;
using DeskData = SpeedCurve;
using FourDeskData = SpeedCurve;

struct PrinterData {
    int initCapacity = 0;
    float initRate = 0;        ///< Sheets per second.
    float capacityPercent = 0; ///< Growth for each level; 0.25 is a quarter.
    float ratePercent = 0;

    void Read(const Data& data);
};

/// The timing of the boosters, in seconds.
struct OfferData {
    int activeNextBoosterObject = 0;
    int activeBoosterObject = 0;
    int activeBoosterMode = 0;
    int active2XIncomeMode = 0;
    int activeFeverMode = 0;
    int activeScooterMode = 0;
    int activeMagnetMode = 0;
    int activeVipHelperMode = 0;

    void Read(const Data& data);
};

/// A data asset that holds one tuning record.
template <class Record>
struct TuningAsset : Referable {
    explicit TuningAsset(const Data& authored) { data.Read(authored); }

    Record data;
};

using GamePlayDataSO = TuningAsset<GamePlayData>;
using BindingMechineDataSo = TuningAsset<BindingMechineData>;
using OfferDataSo = TuningAsset<OfferData>;
using PrinterDataSo = TuningAsset<PrinterData>;

} // namespace Quillmont
