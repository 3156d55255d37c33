#include "game/hud/AdBreakInController.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "game/hud/AdController.h"
#include "game/hud/IntertialRewardPopup.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/OwedPay.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/missions/MissionCreator.h"
#include "packages/ads/AdEventListener.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {
namespace {

constexpr int kFirstReward = 400;
constexpr float kLastNumberSeconds = 0.05f;
/// A break that is nearer than this is put off by any other advert.
constexpr double kNearSeconds = 120;
/// The reward of the break watched last, until it is claimed. It is stored with the count of breaks, so that neither
/// a quit nor a kill between the advert and the claim loses it.
constexpr std::string_view kUnclaimedKey = "AdBreakReward";

std::string RewardLabel() {
    return "Interstitial_" + NameOf(CurrentOffice().officeInitData->officeName);
}

OwedPay BreakPay() {
    return {RevenueType::moneycurrency, RewardLabel()};
}

/// A break waits for the end of a guided mission, and one that was counting down when it began comes again after it.
bool GuidedMissionRuns() {
    const Ref<MissionCreator> missions = MissionCreator::Instance();
    return missions && missions->IsGuiding();
}

} // namespace

void AdBreakInObject::SetTime(std::string text) {
    adTimeTxt->SetText(std::move(text));
    anim->SetTrigger("Play");
}

void AdBreakInController::OnEnabled() {
    WhileEnabled(RewardedAdsEventListener::Instance().OnAdShown, &AdBreakInController::OnRewardVideoShown);
    WhileEnabled(RewardedInterstitialEventListener::Instance().OnAdShown, &AdBreakInController::OnRewardVideoShown);
    WhileEnabled(ADErrorEvent::OnExecute(), &AdBreakInController::AdErrorPanel);
    WhileEnabled(AdsRemoveEvent::OnExecute(), &AdBreakInController::StopCountDown);
}

void AdBreakInController::OnFirstFrame() {
    endTime = Time::WallClock() + initComeBreakInTime;
    AdController::SetTimer();
    BreakPay().PayAll();
    if (Store::Has(kUnclaimedKey)) OfferUnclaimedReward();
}

void AdBreakInController::OfferUnclaimedReward() {
    // What the last break pays follows from the count of breaks, which is stored with the reward; a stored reward
    // that says otherwise was not written by this game.
    const int breaks = PlayerprefManager::GetAdsCounter();
    const int owed = breaks > 0 ? BreakReward(breaks - 1) : 0;
    if (Store::GetInt(kUnclaimedKey) != owed) {
        Store::SetAside(kUnclaimedKey, fmt::format("is not the {} that the last of {} breaks pays", owed, breaks));
    }
    if (owed > 0) {
        OfferReward(owed);
    } else {
        Store::Delete(kUnclaimedKey);
    }
}

int AdBreakInController::BreakReward(int earlierBreaks) const {
    return kFirstReward + rewardAmountInit * earlierBreaks;
}

void AdBreakInController::OnUpdate() {
    // Whoever has not claimed the last reward is away: no breaks pile up, and none greets him when he returns.
    if (rewardAmount > 0 && endTime - Time::WallClock() < extraTime) endTime = Time::WallClock() + extraTime;
    if (_countDown.Running() && GuidedMissionRuns()) StopCountDown();
    if (!IsShowAdBreaker && IsDue()) _countDown = StartRoutine(CountDown());
}

bool AdBreakInController::IsDue() const {
    return Time::WallClock() > endTime && !AdsController::IsAdsRemoved() && !CurrentOffice()._DontShowInterstatial &&
           !GuidedMissionRuns();
}

Routine AdBreakInController::CountDown() {
    IsShowAdBreaker = true;
    adBreakInObject->ShowAdBreak();
    for (int counter = showAdBreakInTime; counter >= 0; --counter) {
        adBreakInObject->SetTime(std::to_string(counter));
        co_await Seconds(counter > 0 ? 1 : kLastNumberSeconds);
    }
    adBreakInObject->HideAdBreak();
    if (GuidedMissionRuns()) {
        IsShowAdBreaker = false;
        co_return;
    }
    if (!IsDue()) co_return;
    const auto afterAd = [self = Ref<AdBreakInController>(this)] {
        if (self) self->AfterAd();
    };
    AdsController::ShowRewardedInterstetial(afterAd, {}, "AdBreakIn");
}

void AdBreakInController::StopCountDown() {
    _countDown.Stop();
    adBreakInObject->HideAdBreak();
    IsShowAdBreaker = false;
}

void AdBreakInController::OnRewardVideoShown() {
    if (endTime - Time::WallClock() >= kNearSeconds) return;
    endTime = Time::WallClock() + extraTime;
    StopCountDown();
}

void AdBreakInController::AfterAd() {
    IsShowAdBreaker = false;
    endTime = Time::WallClock() + initComeBreakInTime;
    const int adsCounter = PlayerprefManager::GetAdsCounter();
    PlayerprefManager::SetAdsCounter(adsCounter + 1);
    OfferReward(BreakReward(adsCounter));
}

void AdBreakInController::OfferReward(int amount) {
    rewardAmount = amount;
    Store::SetInt(kUnclaimedKey, amount);
    WindowHelper::ShowInterstitialRewardPopup(amount, {}, WindowHelper::Interrupting(WindowShowType::STACK));
}

void AdBreakInController::ClaimReward(float delay) {
    const int amount = std::exchange(rewardAmount, 0);
    if (amount == 0) return;
    Store::Delete(kUnclaimedKey);
    BreakPay().Promise(amount);
    After(RealSeconds(delay), [this, amount] { GetReward(amount); });
}

void AdBreakInController::GetReward(int amount) {
    BreakPay().Pay(amount);
    FirebaseManager::LogEvent(fmt::format("income{}{}{}", RewardLabel(), NameOf(RevenueType::moneycurrency), amount));
}

void AdBreakInController::AdErrorPanel(const ADErrorEvent& error) {
    if (error.ShowAdUnavailable) Instantiate(errorPanel);
}

} // namespace Quillmont
