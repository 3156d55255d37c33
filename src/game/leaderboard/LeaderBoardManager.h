// What leads the player to the leaderboard: the HUD's badge, the ring on the floor and the introduction.
#pragma once

#include "game/kernel/OwedPay.h"
#include "game/leaderboard/CompanyInfo.h"
#include "game/zones/WindowRingZone.h"

namespace Engine {
class Image;
}

namespace Quillmont {

/// Lights the HUD's badge when a cup can be claimed. Claims are paid on it, so it must never be hidden.
class LeaderBoardManager final : public Component {
public:
    void ShowNotification() { notifier->Show(); }
    void HideNotification() { notifier->Hide(); }

    /// What the cups owe in that currency.
    static OwedPay CupPay(RevenueType currency) { return {currency, "RankRewards"}; }

    std::vector<CompanyInfo> leaderBoardRankRewardList; ///< For each cup, the rival to catch up with.
    std::vector<CupInfo> cups;
    Ref<Object> notifier;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void CheckLeaderBoard();
};

/// Opens the leaderboard.
class LeaderBoardZone final : public WindowRingZone {
private:
    void Open() override;
};

/// The panel that introduces the leaderboard.
class LeaderBoardOnBoard final : public Component {
public:
    void EndCommandGameFlow();
};

} // namespace Quillmont
