#include "game/leaderboard/LeaderBoardManager.h"

#include "engine/ui/Ui.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr int kStepsToOpen = 50;
constexpr float kDrainSeconds = 1;

bool IsPlayer(const Collider& body) {
    return body.Self().tag == "Player";
}

} // namespace

void LeaderBoardManager::OnEnabled() {
    WhileEnabled(RevenueUpdated::OnExecute(), &LeaderBoardManager::CheckLeaderBoard);
    CheckLeaderBoard();
}

void LeaderBoardManager::OnFirstFrame() {
    CupPay(RevenueType::gemcurrency).PayAll();
    CupPay(RevenueType::skipitcurrency).PayAll();
}

void LeaderBoardManager::CheckLeaderBoard() {
    const int first = PlayerprefManager::GetFirstOpeningLeaderBoard();
    if (first <= 0) return;
    const int64_t earnedSince = int64_t(Revenue::GetTotalRevenue()) - first;
    for (size_t i = 0; i < cups.size(); ++i) {
        if (earnedSince >= leaderBoardRankRewardList.at(i).initScore && !cups[i].IsClaimed()) ShowNotification();
    }
}

void LeaderBoardZone::OnTriggerEnter(Collider& body) {
    if (!IsPlayer(body)) return;
    _IsEnter = true;
    Tween::KillAll(*filler);
    _steps = int(filler->Fill() * kStepsToOpen);
}

void LeaderBoardZone::OnTriggerStay(Collider& body) {
    if (!IsPlayer(body) || !_IsEnter || WindowController::IsDialogShowing()) return;
    filler->SetFill(float(++_steps) / kStepsToOpen);
    if (_steps < kStepsToOpen) return;
    WindowController::ShowDialogAsync(WindowType::LeaderBoardPopup, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
    filler->SetFill(0);
    _IsEnter = false;
}

void LeaderBoardZone::OnTriggerExit(Collider& body) {
    if (IsPlayer(body)) UiTween::Fill(*filler, 0, kDrainSeconds);
}

void LeaderBoardOnBoard::EndCommandGameFlow() {
    Self().Hide();
    EndMissionEvent::Raise(MissionID::LeaderBoardOnBoarding);
}

} // namespace Quillmont
