/*
 * Ranks the player's company among the rivals once, on the first frame, then shows the table, the
 * progress bar and the cups that this rank earns. The steps run in a fixed order: scores feed the
 * sort, the sort gives the rank, and everything drawn afterwards reads that rank. Paying out a cup
 * is a separate coroutine that can outlive the board.
 */
#include "game/leaderboard/LeaderBoardController.h"

#include "engine/ui/Ui.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Revenue.h"
#include "game/leaderboard/LeaderBoardManager.h"
#include "game/leaderboard/RankRewardButton.h"
#include "game/settings/ProfileList.h"

namespace Quillmont {
namespace {

constexpr float kLastRank = 50;
constexpr float kFlightSeconds = 1;

int StarterRevenue() {
    // Zero means not yet stored, so a first opening with no revenue stores 0 and the next opening
    // takes the figure anew.
    if (PlayerprefManager::GetFirstOpeningLeaderBoard() == 0) {
        PlayerprefManager::SetFirstOpeningLeaderBoard(Revenue::GetTotalRevenue());
    }
    return PlayerprefManager::GetFirstOpeningLeaderBoard();
}

} // namespace

void LeaderBoardController::OnFirstFrame() {
    Init();
    SortByScore();
    playerRank = FindPlayerRank();
    FillTable();
    CalcuteFiller();
    UnlockCup();
}

void LeaderBoardController::Init() {
    const int starterRevenue = StarterRevenue();
    for (CompanyInfo& company : leaderBoardList) {
        company.InitData(starterRevenue);
        if (company.type == CompanyType::Player) company.logo = ProfileList::Load().Chosen().icon.Key();
    }
}

void LeaderBoardController::SortByScore() {
    std::ranges::stable_sort(leaderBoardList, std::greater{}, &CompanyInfo::score);
}

int LeaderBoardController::FindPlayerRank() const {
    return int(std::ranges::find(leaderBoardList, CompanyType::Player, &CompanyInfo::type) - leaderBoardList.begin()) +
           1;
}

void LeaderBoardController::FillTable() {
    for (size_t i = 0; i < popUp->rows.size(); ++i) popUp->rows[i]->Fill(leaderBoardList.at(i), int(i) + 1);

    const auto playerIndex = size_t(playerRank - 1);
    popUp->playerPanel->Fill(leaderBoardList.at(playerIndex), playerRank);
    // The player needs a row of his own: `at` throws when his rank is beyond the last one.
    Object& playerRow = popUp->rows.at(playerIndex)->Self();
    playerRow.Get<Image>().color = highlightColor;
    playerRowSituation->playerPoint = playerRow;
    playerRowSituation->CheckSituationRow();
}

void LeaderBoardController::CalcuteFiller() {
    // A smaller rank is better, so the bar keeps the best standing: falling from 10 to 15 leaves
    // it at 0.8.
    if (playerRank < PlayerprefManager::GetPlayerHighRank()) SaveRank();
    filler->SetFill(PlayerprefManager::GetRankFillerAmount());
}

void LeaderBoardController::SaveRank() {
    PlayerprefManager::SetPlayerHighRank(playerRank);
    PlayerprefManager::SetRankFillerAmount(1 - float(playerRank) / kLastRank);
}

void LeaderBoardController::UnlockCup() {
    for (const Ref<RankRewardButton>& cup : cups) {
        if (playerRank <= cup->cupInfo.rank) cup->Unlock();
    }
}

void LeaderBoardController::ShowClaimAnim(const Object& start, const char* icon, int count, Ref<Object> target) {
    cAnim->icon = Sprite(icon);
    cAnim->ShowCurrencyAnim(count, start, target);
}

// The cup is copied into the coroutine and the board is tested again after each wait, since it may
// be gone by then; the payment still goes through. With both rewards, gems are paid after one
// second and tickets after two.
Routine LeaderBoardController::ShowRewardsAnim(Ref<LeaderBoardController> board, Ref<Object> start, CupInfo cup) {
    if (board) board->closeBtn->Hide();
    if (cup.gemReward > 0) {
        if (board) board->ShowClaimAnim(*start, "gem", cup.gemReward, CurrentOffice().gemPos);
        co_await Seconds(kFlightSeconds);
        LeaderBoardManager::CupPay(RevenueType::gemcurrency).Pay(cup.gemReward);
    }
    if (cup.ticketReward > 0) {
        if (board) board->ShowClaimAnim(*start, "ticket", cup.ticketReward, CurrentOffice().ticketPos);
        co_await Seconds(kFlightSeconds);
        LeaderBoardManager::CupPay(RevenueType::skipitcurrency).Pay(cup.ticketReward);
    }
    if (board) board->closeBtn->Show();
}

} // namespace Quillmont
