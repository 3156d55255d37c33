#pragma once

#include <array>

#include "game/Quillmont.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class CurrencyAnim;

/// Three prizes of cash along a road, each for an advert: a share of all the cash ever earned, worked out when the
/// road is shown. Claiming one opens the next; the last may be claimed again and again.
class RewardRoadMap final : public Component {
public:
    static constexpr std::array kShares{0.05f, 0.10f, 0.15f};
    static constexpr std::array kIcons{10, 20, 25};
    static constexpr std::array kFills{0.4f, 0.8f, 1.0f};
    static constexpr float kPaySeconds = 1;

    void FreeBtn1() { ShowAdvert(0); }
    void FreeBtn2() { ShowAdvert(1); }
    void FreeBtn3() { ShowAdvert(2); }
    void CalcuteReward();
    /// Pays what the road owes since a quit, a kill or a change of scene cut a payout short.
    static void PayOwed();

    std::array<Ref<Button>, 3> freebtns;
    std::array<Ref<Object>, 3> flashs;
    std::array<Ref<Object>, 3> amountsAnim; ///< Throbs while its prize is the next.
    std::array<Ref<Text>, 3> rewardTxt;
    std::array<Ref<Object>, 3> marks; ///< On a claimed prize.
    std::array<int, 3> rewardAmount{};
    int revenue = 0;
    Ref<CurrencyAnim> cAnim;
    Ref<Object> cashTarget;
    Ref<Image> filler;

private:
    void OnFirstFrame() override;
    void ShowAdvert(int prize);
    void Reward(int prize);
    void Open(int prize);
    void Close(int prize);
    /// Promises the amount at once and pays it a second later on the office's shop, which outlives the panel.
    static void Pay(int amount);
};

} // namespace Quillmont
