/*
 * Turns the leaderboard's data into rivals and cups, and works out the scores by which the board
 * ranks the player against them.
 */
#include "game/leaderboard/CompanyInfo.h"

#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Revenue.h"

namespace Quillmont {

CompanyInfo::CompanyInfo(const Data& rival)
    : companyName(rival.Get<std::string>("name")),
      logo(rival.Get<std::string>("logo")),
      type(rival.Get("top10", false) ? CompanyType::Top10 : CompanyType::Normal),
      initScore(rival.Get<int>("initScore")) {}

void CompanyInfo::InitData(int starterRevenue) {
    if (type == CompanyType::Player) {
        score = Revenue::GetTotalRevenue();
        companyName = PlayerprefManager::GetCompanyName();
    } else {
        // Widened before the addition, since the sum of two ints can pass the int limit:
        // 2,000,000,000 + 500,000,000 gives 2,500,000,000.
        score = int64_t(starterRevenue) + initScore;
    }
}

CupInfo::CupInfo(const Data& data)
    : cupName(data.Get<std::string>("name")),
      icon(data.Get<std::string>("icon")),
      rank(data.Get<int>("rank")),
      gemReward(data.Get("gems", 0)),
      ticketReward(data.Get("tickets", 0)) {}

bool CupInfo::IsClaimed() const {
    // Any nonzero value stored under the cup's name counts as claimed, so a cup renamed in the
    // data no longer finds its claim.
    return PlayerprefManager::GetRankReward(cupName) != 0;
}

LeaderBoardData::LeaderBoardData(const Data& data)
    : rivals(data.Get<std::vector<CompanyInfo>>("rivals")), cups(data.Get<std::vector<CupInfo>>("cups")) {
    std::ranges::stable_sort(rivals, std::greater{}, &CompanyInfo::initScore);
}

} // namespace Quillmont
