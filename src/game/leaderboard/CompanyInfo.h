#pragma once

#include "engine/core/Data.h"
#include "game/Quillmont.h"

namespace Quillmont {

enum class CompanyType { Top10, Normal, Player };

/// One line of the leaderboard: an invented rival, or the player's company.
struct CompanyInfo {
    CompanyInfo() = default;
    explicit CompanyInfo(const Data& rival);

    /// Works out the score. Rivals stand still at the revenue of the board's first opening plus their head start.
    void InitData(int starterRevenue);

    std::string companyName;
    int64_t score = 0;
    std::string logo; ///< A sprite's key.
    CompanyType type = CompanyType::Player;
    int initScore = 500000; ///< A rival's head start.
};

/// A prize for reaching a rank, paid once.
struct CupInfo {
    CupInfo() = default;
    explicit CupInfo(const Data& data);

    bool IsClaimed() const;

    std::string cupName; ///< Part of the key that its claim is stored under.
    std::string icon;
    int rank = 0;
    int gemReward = 0;
    int ticketReward = 0;
};

/// The field that the player competes in.
struct LeaderBoardData {
    explicit LeaderBoardData(const Data& data);
    static const LeaderBoardData& Load() { return DataAsset<LeaderBoardData>("LeaderBoard"); }

    std::vector<CompanyInfo> rivals; ///< The strongest first, so whoever draws level with one takes its rank.
    std::vector<CupInfo> cups;
};

} // namespace Quillmont
