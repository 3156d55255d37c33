#pragma once

#include "packages/utility/NamedEnum.h"

namespace Quillmont {

// clang-format off
/// The pictures that differ with the language.
NAMED_ENUM(ImageIDs,
    ShopBtn, ShopPopupTitle, MostPopular, BestValue, SoldTxt, ImproveMood, YouAreHere, ClosedOffice, MusicActive,
    MusicDeactive, SfxActive, SfxDeactive, VibrateActive, VibrateDeactive, Leaderboard, FeverMode, RestTime,
    DayInRestTime, HelperUpgrade, HireHelper, HelperSpeedCommon, HelperSpeedRare, HelperSpeedEpic,
    HelperSpeedLegendary, HelperCapacityCommon, HelperCapacityRare, HelperCapacityEpic, HelperCapacityLegendary,
    ManagerUpgrade, ProfitUp, ManagerSpeedCommon, ManagerSpeedRare, ManagerSpeedEpic, ManagerSpeedLegendary,
    ManagerCapacityCommon, ManagerCapacityRare, ManagerCapacityEpic, ManagerCapacityLegendary, LeaderboardBackground,
    WelcomToOffice2, WelcomToOffice3, Office1, Office2, Office3, LockerManager, LockerHelper, LockerWaiter)
// clang-format on

} // namespace Quillmont
