#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/Quillmont.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Quillmont {

struct ADErrorEvent;

/// The panel that counts down to an ad break.
class AdBreakInObject final : public Component {
public:
    void ShowAdBreak() { Self().Show(); }
    void HideAdBreak() { Self().Hide(); }
    void SetTime(std::string text);

    Ref<Text> adTimeTxt;
    Ref<Animator> anim;
};

/// Interrupts play with an advert every few minutes of the wall clock, and rewards it with more cash each time.
/// It also tells the player when an advert that he asked for is not ready.
class AdBreakInController final : public Component {
public:
    /// Pays for the break that was watched last, that many seconds from now.
    void ClaimReward(float delay);

    float initComeBreakInTime = 300; ///< Seconds from one break to the next.
    float extraTime = 60;            ///< Seconds of peace after another advert, when a break was near.
    int showAdBreakInTime = 3;       ///< The countdown's first number.
    int rewardAmountInit = 50;       ///< By how much the reward grows with each break watched.
    Ref<AdBreakInObject> adBreakInObject;
    Template errorPanel;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Routine CountDown();
    bool IsDue() const;
    void AfterAd();
    /// Shows the reward of the break that was watched last, until it is claimed.
    void OfferReward(int amount);
    /// Offers again a reward that a quit or a kill left unclaimed.
    void OfferUnclaimedReward();
    int BreakReward(int earlierBreaks) const;
    void GetReward(int amount);
    void OnRewardVideoShown();
    void StopCountDown();
    void AdErrorPanel(const ADErrorEvent& error);

    DateTime endTime;
    RoutineHandle _countDown;
    int rewardAmount = 0;         ///< 0 once it has been claimed.
    bool IsShowAdBreaker = false; ///< Stays set after a failed break, until any advert has been watched.
};

} // namespace Quillmont
