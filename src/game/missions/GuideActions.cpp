/*
 * Gives missions and tutorial steps plain static calls that pass their wishes on to the HUD, the
 * boss, the boosters and the upgrade zones. It keeps no state of its own.
 */
#include "game/missions/GuideActions.h"

#include "game/boosters/BoosterController.h"
#include "game/boss/BossController.h"
#include "game/boss/BossPopups.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/sound/AudioManager.h"

namespace Quillmont {

void GuideActions::MissionBtnState(bool shown) {
    // The accessor returns something callable, and the second pair of brackets calls it with the
    // flag. The other button methods work the same way.
    MainPanel::ActiveMissionBtn()(shown);
    AudioManager::ActiveZoneSfx()(shown);
}

void GuideActions::InitBtnState(bool shown) {
    MainPanel::ActiveInitBtns()(shown);
}

void GuideActions::MapBtnState(bool shown) {
    MainPanel::ActiveMapBtns()(shown);
}

void GuideActions::LeaderboardBtnState(bool shown) {
    MainPanel::ActiveLeaderBoardBtn()(shown);
}

void GuideActions::ShopBtnState(bool shown) {
    MainPanel::ActiveShopBtn()(shown);
}

void GuideActions::CustomBtnState(bool shown) {
    MainPanel::ActiveCustomBtn()(shown);
}

// This popup and the one after the second desk open over the current window, while the two below
// replace it.
void GuideActions::GetStartedReward() {
    WindowHelper::ShowBossRewardPopup(WindowShowType::OVER_CURRENT, BossRewardType::StartedReward);
}

void GuideActions::GetRewardAfterUnlockDesk2() {
    WindowHelper::ShowBossRewardPopup(WindowShowType::OVER_CURRENT, BossRewardType::AfterDesk2Reward);
}

void GuideActions::GetRewardAfterUnlockHr() {
    WindowHelper::ShowBossRewardPopup(WindowShowType::REPLACE_CURRENT, BossRewardType::AfterHrReward);
}

void GuideActions::GiveJoyRoomRewardTut() {
    WindowHelper::ShowBossRewardPopup(WindowShowType::REPLACE_CURRENT, BossRewardType::JoyroomReward);
}

// Differs from the book zone's call only in the target index, which tells the boss's two errands
// apart.
void GuideActions::ComeBossForJoyroom() {
    Simulation::Schedule<CallingBossEvent>();
    PlayerprefManager::SetBossTargetIndex(kJoyRoomTarget);
}

void GuideActions::ComeBossForBookZone() {
    Simulation::Schedule<CallingBossEvent>();
    PlayerprefManager::SetBossTargetIndex(kBookZoneTarget);
}

// Names no booster and leaves the decision to the controller's revenue check, whereas the two
// calls below ask for a certain one.
void GuideActions::ShowBoosetr() {
    CurrentOffice().boosterController->CheckRevenueToStart();
}

void GuideActions::ShowFeverBooster() {
    CurrentOffice().boosterController->ShowBooster(BoosterName::FeverMode);
}

void GuideActions::ShowSkateBooster() {
    CurrentOffice().boosterController->ShowBooster(BoosterName::Scooter);
}

// Only schedules an event; showing the zone is left to whoever handles it.
void GuideActions::ShowPrinterUpgradeZone() {
    Simulation::Schedule<RevenueForShowPrinterUpgradZoneEvent>();
}

void GuideActions::ShowDeskUpgradeZone() {
    Simulation::Schedule<RevenueForShowDeskUpgradZoneEvent>();
}

} // namespace Quillmont
