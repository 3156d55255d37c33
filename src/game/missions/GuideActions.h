#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// What the missions and tutorial steps of the first office do to the game as they come up.
struct GuideActions {
    /// Lines up the HUD's buttons, and switches the zones' sounds.
    static void MissionBtnState(bool shown);
    static void InitBtnState(bool shown);
    static void MapBtnState(bool shown);
    static void LeaderboardBtnState(bool shown);
    static void ShopBtnState(bool shown);
    static void CustomBtnState(bool shown);

    static void GetStartedReward();
    static void GetRewardAfterUnlockDesk2();
    static void GetRewardAfterUnlockHr();
    static void GiveJoyRoomRewardTut();
    static void ComeBossForJoyroom();
    static void ComeBossForBookZone();

    /// Starts the rotation of offers.
    static void ShowBoosetr();
    static void ShowFeverBooster();
    static void ShowSkateBooster();

    static void ShowPrinterUpgradeZone();
    static void ShowDeskUpgradeZone();
};

} // namespace Quillmont
