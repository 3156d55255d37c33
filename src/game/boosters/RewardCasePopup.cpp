/*
 * Shows a suitcase's amount, and on the first claim sends cash icons to the bar and pays. The sum
 * is promised as the flight starts and paid when it is over, after which the window closes.
 */
#include "game/boosters/RewardCasePopup.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterController.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/sound/AudioManager.h"

namespace Quillmont {
namespace {

constexpr int kFlyingIcons = 40;
constexpr float kFlightSeconds = 1;
constexpr float kLingerSeconds = 0.2f;

} // namespace

void SuitcaseReward::OnEnabled() {
    txt->Self().Hide();
}

void SuitcaseReward::ShowReward(int amount) {
    txt->SetText(std::to_string(amount));
    txt->Self().Show();
}

void SuitcaseReward::ShowAnim(int amount) {
    ShowReward(amount);
    AudioManager::PlaySoundEffect(AudioType::Cash);
    cAnim->ShowCurrencyAnim(kFlyingIcons, *initPos, CurrentOffice().cashPos);
    Owed().Promise(amount);
    // Not on the window, which another one may replace during the flight.
    CurrentOffice().boosterController->After(kFlightSeconds, [amount] { Owed().Pay(amount); });
}

void RewardCasePopup::OnFirstFrame() {
    WindowWithResult::OnFirstFrame();
    reward->ShowReward(amount);
}

void RewardCasePopup::Claim() {
    // Later presses end here, so one suitcase cannot be paid twice.
    if (std::exchange(_claimed, true)) return;
    reward->ShowAnim(amount);
    // That is 1.2 seconds, so the payment, due after 1 second, comes before the window closes.
    Tween::Sequence().AppendInterval(kFlightSeconds + kLingerSeconds).OnComplete(*this, [this] { ClosePanel(); });
}

void RewardCasePopup::ClosePanel() {
    if (ShrinkPanel()) Simulation::Schedule<EnablePlayerInput>();
}

} // namespace Quillmont
