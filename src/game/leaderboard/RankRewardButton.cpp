/*
 * Takes a cup from locked to claimable to claimed, and pays its reward. A claim is recorded and
 * its amounts promised at once, then a routine on the LeaderBoardManager plays the payout, so
 * closing the window does not stop it.
 */
#include "game/leaderboard/RankRewardButton.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/leaderboard/LeaderBoardController.h"
#include "game/leaderboard/LeaderBoardManager.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kReadSeconds = 0.5f;
constexpr float kPaySeconds = 2;

} // namespace

void RankRewardButton::OnCreated() {
    if (cupInfo.IsClaimed()) ShowClaimed();
}

void RankRewardButton::Unlock() {
    if (cupInfo.IsClaimed()) return;
    btn->interactable = true;
    shine->Show();
}

void RankRewardButton::claimReward() {
    if (cupInfo.IsClaimed()) return;
    Tween::Scale(tooltip->SetLocalScale(0).Show(), 1, kPopSeconds).Ease(Ease::OutBack);
    AnalyticsController::RankRewardsEvent(cupInfo.cupName);
    FirebaseManager::LogEvent("Get RankReward" + cupInfo.cupName);
    // Recording and promising come before the first wait. If the payout is cut short, what is
    // still promised is left for LeaderBoardManager::OnFirstFrame to pay.
    PlayerprefManager::SetRankReward(1, cupInfo.cupName);
    LeaderBoardManager::CupPay(RevenueType::gemcurrency).Promise(cupInfo.gemReward);
    LeaderBoardManager::CupPay(RevenueType::skipitcurrency).Promise(cupInfo.ticketReward);
    CurrentOffice().leaderBoardManager->StartRoutine(Claim(this, cupInfo));
}

Routine RankRewardButton::Claim(Ref<RankRewardButton> cup, CupInfo info) {
    const Ref<LeaderBoardManager> host = CurrentOffice().leaderBoardManager;
    // Copied before the first wait, because the cup may be gone after it.
    const Ref<LeaderBoardController> board = cup->lController;
    const Ref<Object> start = cup->tooltip;
    co_await Seconds(kReadSeconds);
    // Started rather than awaited, so the cup is ticked off 2.5 seconds after the claim, however
    // long the icons fly.
    host->StartRoutine(LeaderBoardController::ShowRewardsAnim(board, start, info));
    co_await Seconds(kPaySeconds);
    if (cup) cup->ShowClaimed();
    host->HideNotification();
}

void RankRewardButton::ShowClaimed() {
    btn->greysOut = false;
    btn->interactable = false;
    tooltip->Hide();
    shine->Hide();
    mark->Show();
}

} // namespace Quillmont
