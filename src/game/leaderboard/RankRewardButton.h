#pragma once

#include "engine/scene/Component.h"
#include "game/leaderboard/CompanyInfo.h"

namespace Engine {
class Button;
}

namespace Quillmont {

class LeaderBoardController;

/// One cup of the leaderboard: out of reach, shining to be claimed, or ticked off.
class RankRewardButton final : public Component {
public:
    /// Makes it claimable, unless it has been claimed.
    void Unlock();
    void claimReward();

    CupInfo cupInfo;
    Ref<LeaderBoardController> lController;
    Ref<Button> btn;
    Ref<Object> tooltip; ///< Lists the reward while it is being paid.
    Ref<Object> mark;
    Ref<Object> shine;

private:
    void OnCreated() override;
    void ShowClaimed();
    /// Runs on a host that outlives the window, so `cup` may be gone at any wait.
    static Routine Claim(Ref<RankRewardButton> cup, CupInfo info);
};

} // namespace Quillmont
