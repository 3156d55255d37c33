/*
 * Shows the bar game's bullets, progress and gift, and tells the manager when the gift is dealt
 * with. With a gift, control runs from `ShowRewardPopup` through a short delay to the popup, then
 * from the claim through a second delay to `EndMinigame`. Without one it goes there directly. Both
 * delays share `_showing`, so `Reset` can cancel whichever is pending.
 */
#include "game/minigame/MinigameBar.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/Balance.h"
#include "game/minigame/BarMinigame.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kPopupDelay = 0.5f;
constexpr float kCloseDelay = 1;
constexpr int kFlyingIcons = 10;
constexpr float kBreath = 1.15f;
constexpr float kBreathSeconds = 0.45f;
constexpr const char* kRewardLabel = "minigameReward_BottleGame";

} // namespace

void MinigameBar::Init(int firstGift, int secondGift, BarMinigameManager& manager) {
    _manager = manager;
    Reset();
    SetGifts(firstGift, secondGift);
}

void MinigameBar::SetGifts(int firstGift, int secondGift) {
    gift1->SetText(UIExtension::GetNumber(float(firstGift)));
    gift2->SetText(UIExtension::GetNumber(float(secondGift)));
}

void MinigameBar::Reset() {
    _showing.Stop();
    // A slide still running would overwrite the empty fill on its next step.
    Tween::KillAll(*barProgress);
    barProgress->SetFill(0);
    for (const Ref<Image>& image : bullet) {
        Tween::KillAll(image->Self());
        // A breath cut short leaves the icon somewhere between 1 and 1.15, so the size is put back
        // by hand.
        image->Self().SetLocalScale(1);
        image->sprite = bulletSp[0];
    }
    rewardPopup->Hide();
    barUi->Hide();
}

void MinigameBar::StartMinigame() {
    barUi->Show();
}

void MinigameBar::ShowReadyBullet(int index) {
    // An index without an icon is ignored, so there may be more shots than icons.
    if (index < 0 || index >= int(bullet.size())) return;
    Object& image = bullet[size_t(index)]->Self();
    // Swells and shrinks without end; `ShowUseBullet` or `Reset` has to kill it.
    Tween::Scale(image, kBreath, kBreathSeconds).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopMode::Yoyo);
}

void MinigameBar::ShowUseBullet(int index) {
    if (index < 0 || index >= int(bullet.size())) return;
    Image& image = *bullet[size_t(index)];
    Tween::KillAll(image.Self());
    image.Self().SetLocalScale(1);
    image.sprite = bulletSp[1];
}

void MinigameBar::UpdateProgress(float share) {
    // Dropping the old slide keeps two of them from pulling at the fill. The new one sets out from
    // wherever the fill stands.
    Tween::KillAll(*barProgress);
    Tween::To(
        *barProgress, TweenProperty::Fill, [this] { return barProgress->Fill(); },
        [this](float fill) { barProgress->SetFill(fill); }, share, kFillSeconds);
}

bool MinigameBar::RewardShown() const {
    return rewardPopup->IsActive();
}

void MinigameBar::ShowRewardPopup(int amount) {
    if (amount == 0) {
        AnalyticsController::SendEvent("EndMinigameWithoutReward_BottleGame");
        _manager->EndMinigame();
        return;
    }
    if (RewardShown()) return;
    rewardAmount = amount;
    rewardAmountTxt->SetText(UIExtension::GetNumber(float(amount)));
    // The gift is told apart by its amount alone: whatever differs from the first gift is reported
    // as the second.
    AnalyticsController::SendEvent(amount == _manager->GetFirstReward() ? "GetMinigameFirstReward_BottleGame"
                                                                        : "GetMinigameSecondReward_BottleGame");
    _showing = After(kPopupDelay, [this] { ShowPopup(); });
}

void MinigameBar::ShowPopup() {
    claimBtn->interactable = true;
    rewardPopup->Show();
}

void MinigameBar::GetReward() {
    // The button's own state is the guard against paying twice; `ShowPopup` arms it again for the
    // next gift.
    if (!claimBtn->interactable) return;
    claimBtn->interactable = false;
    // The cash is added before the icons fly, so cancelling the delayed close does not lose it.
    Balance::IncreamentCash(rewardAmount, kRewardLabel);
    cAnim->icon = cashSprite;
    cAnim->ShowCurrencyAnim(kFlyingIcons, rewardAmountTxt->Self(), cashTarget);
    _showing = After(kCloseDelay, [this] { CloseReward(); });
}

void MinigameBar::CloseReward() {
    rewardPopup->Hide();
    _manager->EndMinigame();
}

} // namespace Quillmont
