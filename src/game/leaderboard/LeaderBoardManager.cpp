/*
 * Watches revenue to light the badge when an unclaimed cup comes within reach, and pays on the
 * first frame what earlier claims still owe.
 */
#include "game/leaderboard/LeaderBoardManager.h"

#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
void LeaderBoardManager::OnEnabled() {
    WhileEnabled(RevenueUpdated::OnExecute(), &LeaderBoardManager::CheckLeaderBoard);
    CheckLeaderBoard();
}

void LeaderBoardManager::OnFirstFrame() {
    CupPay(RevenueType::gemcurrency).PayAll();
    CupPay(RevenueType::skipitcurrency).PayAll();
}

// The score counts from the stored first-opening figure, and nothing is lit while that is zero or
// less. With 200 stored and a total of 1000, an unclaimed cup whose rival starts at 750 lights the
// badge, since 800 >= 750.
void LeaderBoardManager::CheckLeaderBoard() {
    const int first = PlayerprefManager::GetFirstOpeningLeaderBoard();
    if (first <= 0) return;
    const int64_t earnedSince = int64_t(Revenue::GetTotalRevenue()) - first;
    for (size_t i = 0; i < cups.size(); ++i) {
        if (earnedSince >= leaderBoardRankRewardList.at(i).initScore && !cups[i].IsClaimed()) ShowNotification();
    }
}

void LeaderBoardZone::Open() {
    WindowController::ShowDialogAsync(WindowType::LeaderBoardPopup, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

void LeaderBoardOnBoard::EndCommandGameFlow() {
    Self().Hide();
    EndMissionEvent::Raise(MissionID::LeaderBoardOnBoarding);
}

} // namespace Quillmont
