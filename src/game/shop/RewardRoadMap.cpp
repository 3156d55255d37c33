/*
 * Works out three prizes from the total revenue and opens them one after another, each against a
 * rewarded video. A watched advert starts two separate paths: Pay promises the cash and delivers
 * it through the shop manager, while Reward plays the animation, fills the road and opens the next
 * prize. Both wait kPaySeconds, so the display and the money arrive together. Because the promise
 * comes first, PayOwed can settle a payout that was cut short.
 */
#include "game/shop/RewardRoadMap.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/Balance.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/OwedPay.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPopup.h"
#include "packages/ads/AdsController.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

constexpr float kThrob = 1.12f;
constexpr float kThrobSeconds = 0.45f;

constexpr const char* kLabel = "RewardRoad";

OwedPay RoadPay() {
    return {RevenueType::moneycurrency, kLabel};
}

} // namespace

void RewardRoadMap::OnFirstFrame() {
    revenue = Revenue::GetTotalRevenue();
    filler->SetFill(0);
    CalcuteReward();
    for (int prize = 0; prize < 3; ++prize) {
        marks[size_t(prize)]->Hide();
        prize == 0 ? Open(prize) : Close(prize);
    }
}

void RewardRoadMap::CalcuteReward() {
    const float total = float(Revenue::GetTotalRevenue());
    for (size_t prize = 0; prize < 3; ++prize) {
        // The cast drops the fraction: a total of 1999 gives 99, 199 and 299. A total below 20
        // makes the first prize 0, which Pay handles on its own.
        rewardAmount[prize] = int(total * kShares[prize]);
        UIExtension::SetText(rewardTxt[prize]->Self(), float(rewardAmount[prize]));
    }
}

void RewardRoadMap::ShowAdvert(int prize) {
    // The amount is copied at the tap, so a recalculation during the advert does not change it.
    // Pay is static and runs even if the road is gone by then; only the display needs the road.
    const auto reward = [road = Ref<RewardRoadMap>(this), prize, amount = rewardAmount[size_t(prize)]] {
        Pay(amount);
        if (road) road->Reward(prize);
    };
    const auto error = [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = true; };
    // Prizes count from 0 in code but from 1 in the placement, giving "free_prize1" to
    // "free_prize3".
    AdsController::ShowRewardVideo(reward, error, fmt::format("free_prize{}", prize + 1));
}

void RewardRoadMap::Pay(int amount) {
    RoadPay().Promise(amount);
    const Ref<ShopManager> host = CurrentOffice().shopManager;
    // With no shop manager to carry the timer, the promise stays open until PayOwed settles it.
    if (!host) return;
    host->After(kPaySeconds, [amount] {
        // A road of nothing still pays its nothing, as every prize is counted.
        if (amount == 0) {
            Balance::IncreamentCash(0, kLabel);
        } else {
            RoadPay().Pay(amount);
        }
    });
}

void RewardRoadMap::PayOwed() {
    RoadPay().PayAll();
}

void RewardRoadMap::Reward(int prize) {
    const auto index = size_t(prize);
    cAnim->icon = Sprite(SpriteHolder::Load().cash);
    cAnim->ShowCurrencyAnim(kIcons[index], freebtns[index]->Self(), cashTarget);
    // The last prize stays open; the others take no second advert while their payout waits.
    if (prize < 2) Close(prize);
    After(kPaySeconds, [this, prize, index] {
        // A frame later the payout, which is due at the same time, has been made.
        After(NextFrame(), [this] {
            if (const Ref<ShopPopup> shop = Self().FindInParents<ShopPopup>()) {
                shop->UpdateCurrencyBar(RevenueType::moneycurrency);
            }
        });
        marks[index]->Show();
        // The next prize opens only when the bar has arrived, for example at 0.4 after the first
        // claim.
        UiTween::Fill(*filler, kFills[index], 1).OnComplete(*this, [this, prize] {
            if (prize < 2) Open(prize + 1);
        });
    });
}

void RewardRoadMap::Open(int prize) {
    const auto index = size_t(prize);
    freebtns[index]->interactable = true;
    flashs[index]->Show();
    Tween::Scale(amountsAnim[index]->SetLocalScale(1), kThrob, kThrobSeconds).Loops(Tween::kForever, LoopMode::Yoyo);
}

void RewardRoadMap::Close(int prize) {
    const auto index = size_t(prize);
    freebtns[index]->interactable = false;
    flashs[index]->Hide();
    // The throb loops forever, so it must be stopped before the scale is reset; otherwise it would
    // go on changing the size of a closed prize.
    Tween::KillAll(*amountsAnim[index]);
    amountsAnim[index]->SetLocalScale(1);
}

} // namespace Quillmont
