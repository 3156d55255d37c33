/*
 * Shows the reward for an ad break and has AdBreakInController pay it, either on the claim or when
 * the window closes unclaimed. The controller clears its amount on the first request, so the two
 * paths cannot pay twice.
 */
#include "game/hud/IntertialRewardPopup.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "game/hud/AdBreakInController.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/sound/AudioManager.h"
#include "packages/windows/MyButton.h"

namespace Quillmont {
namespace {

constexpr int kFlyingIcons = 40;
constexpr float kFlightSeconds = 1;
constexpr float kShrinkSeconds = 0.2f;

} // namespace

// The amount is for display: what gets paid is the controller's own figure, so both must come from
// the same offer.
void IntertialRewardPopup::FillPopup(int earnMoney) {
    ShowAdBtn->Initialized([this] { Claim(); }, {}, true);
    moneyTxt->SetText(std::to_string(earnMoney) + "$");
}

void IntertialRewardPopup::Claim() {
    if (!StartLeaving()) return;
    cAnim->ShowCurrencyAnim(kFlyingIcons, ShowAdBtn->Self(), CurrentOffice().cashPos);
    AudioManager::Vibrate();
    // The pay is timed to land with the icons, about a second from now.
    CurrentOffice().adBreakInController->ClaimReward(kFlightSeconds);
    ClosePopup(kFlightSeconds);
}

void IntertialRewardPopup::OnClose() {
    // After a claim this finds an amount of 0 and does nothing; otherwise it pays without a delay.
    CurrentOffice().adBreakInController->ClaimReward(0);
    WindowWithResult::OnClose();
}

void IntertialRewardPopup::ClosePopup(float delay) {
    // With a delay of 1 the window closes after 1.2 s, 0.2 s later than the pay is due.
    Tween::Sequence()
        .Append(Tween::Scale(*panel, 0, kShrinkSeconds).Ease(Ease::InBack))
        .AppendInterval(delay)
        .OnComplete(*this, [this] { Close(); })
        .Unscaled();
    // Scheduled as the card starts to shrink, without waiting for the window to close.
    Simulation::Schedule<EnablePlayerInput>();
}

void WindowHelper::ShowInterstitialRewardPopup(int earnMoney, const IntertialRewardPopup::OnResult& onResult,
                                               WindowShowType rule) {
    Show<IntertialRewardPopup>(WindowType::InterstitialRewardPopup, rule, [&](IntertialRewardPopup& popup) {
        popup.FullFill({}, {}, onResult);
        popup.FillPopup(earnMoney);
    });
}

} // namespace Quillmont
