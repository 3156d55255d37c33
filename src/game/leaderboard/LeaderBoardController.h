#pragma once

#include "game/leaderboard/CompanyInfo.h"
#include "game/leaderboard/LeaderBoardPopup.h"

namespace Quillmont {

class CurrencyAnim;
class RankRewardButton;

/// Ranks the player among the rivals when its window opens, and offers the cups that this rank has earned.
class LeaderBoardController final : public Component {
public:
    /// Pays the cup's gems and then its tickets, with icons that fly from `start` for as long as `board` is open.
    static Routine ShowRewardsAnim(Ref<LeaderBoardController> board, Ref<Object> start, CupInfo cup);

    Ref<LeaderBoardPopup> popUp;
    std::vector<CompanyInfo> leaderBoardList; ///< Of equal scores, the one listed first ranks higher.
    Ref<PlayerRowSituation> playerRowSituation;
    Color highlightColor;
    Ref<CurrencyAnim> cAnim;
    Ref<Object> closeBtn;
    Ref<Image> filler; ///< Shows the best rank so far.
    std::vector<Ref<RankRewardButton>> cups;

private:
    void OnFirstFrame() override;
    void Init();
    void SortByScore();
    int FindPlayerRank() const;
    void FillTable();
    void CalcuteFiller();
    void SaveRank();
    void UnlockCup();
    void ShowClaimAnim(const Object& start, const char* icon, int count, Ref<Object> target);

    int playerRank = 0; ///< From 1.
};

} // namespace Quillmont
