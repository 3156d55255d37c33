/*
 * Times how long the player waits in a zone and turns a finished wait into a reward. Stand adds
 * frame time to ADtimeCounter, which outlives the routine, so ResetStand must run before another
 * visit can start from zero. WatchAd then ends in onReward or OnAdError.
 */
#include "game/zones/StandZone.h"

#include "engine/core/Time.h"
#include "game/kernel/Balance.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/player/Player.h"
#include "game/zones/UnlockZoneView.h"
#include "packages/ads/AdsController.h"

namespace Quillmont {
namespace {

constexpr float kStandSeconds = 1;

} // namespace

bool IsPricedInAds(const PlayerInventoryItem& item) {
    return item.Price.value().CurrenncyItem->Id == "adcurrency";
}

// Without a player to watch, only HasStood ends the loop. With one, the caller must ask HasStood
// afterwards, since a player who moves ends it too.
Routine StandZone::Stand(Ref<Player> mustStandStill) {
    while (!HasStood() && (!mustStandStill || mustStandStill->Stopped())) {
        ADtimeCounter += Time::Delta();
        view->ResetFillVisual(ADtimeCounter, kStandSeconds);
        co_await Seconds(deltaTimeFiller);
    }
}

bool StandZone::HasStood() const {
    return ADtimeCounter >= kStandSeconds;
}

void StandZone::ResetStand() {
    ADtimeCounter = 0;
    view->ResetFillVisual(0, kStandSeconds);
}

void StandZone::ShowTicketOrAd() {
    if (Balance::GetTicket() > 0) {
        view->SetZone(iconType, PurchaseType::Ticket);
    } else {
        ShowAd();
    }
}

void StandZone::ShowAd() {
    view->SetADZone(iconType, AdsController::IsRewardAvailable());
}

void StandZone::WatchAd(const std::string& placement, std::function<void()> onReward) {
    // The advert may end after the zone is gone, so both callbacks test this reference first.
    const Ref<StandZone> self = this;
    AdsController::ShowRewardVideo(
        [self, onReward = std::move(onReward)] {
            if (self) onReward();
        },
        [self] {
            if (self) self->OnAdError();
        },
        placement);
}

void StandZone::OnAdError() {
    Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false;
    view->SetADZone(iconType, false);
}

} // namespace Quillmont
