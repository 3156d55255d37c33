/*
 * Gives a single booster an advert zone, a look that times out and a popup, all of which only send
 * messages and analytics.
 */
#include "game/boosters/SingleBoosterWidgets.h"

#include "game/boosters/BoosterController.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/windows/MyButton.h"

namespace Quillmont {

void xIncomeZone::OnFilled() {
    AdsController::ShowRewardVideo([] { Simulation::Schedule<ADSuccessfulEvent>(); }, {},
                                   BoosterPlacement("XIncomeBooster"));
}

void SingleBoosterZoneObject::ObjectState(bool active) {
    for (const auto& looks : {border, model}) {
        looks[0]->SetActive(!active);
        looks[1]->SetActive(active);
    }
}

void SingleBoosterZoneObject::OnEnabled() {
    After(float(CurrentOffice().boosterController->_offerData->data.activeBoosterObject), [this] {
        ObjectState(false);
        // No BoosterZoneObject stands behind this offer, so the message carries null, and a
        // listener has to check for that.
        Simulation::Schedule<DeactiveBoosterModeEvent>().boosterObj = nullptr;
    });
}

void SingleBoosterPopup::FillPopup() {
    const auto close = [this] { ClosePopup(); };
    CancelBtn->Initialized(close, {}, true);
    // Availability is read once, as the popup is filled; a later change is not picked up here.
    ShowAdBtn->Initialized(close, {}, AdsController::IsRewardAvailable());
    AnalyticsController::RewardAdOffer("Max", _offer);
    // The scooter and double income popups pass no event name, so they report the offer alone.
    if (!_event.empty()) FirebaseManager::LogEvent(_event);
}

void SingleBoosterPopup::ClosePopup() {
    Close();
    Simulation::Schedule<EnablePlayerInput>();
}

} // namespace Quillmont
