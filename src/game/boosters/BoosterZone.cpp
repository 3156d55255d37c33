/*
 * Runs a booster's offer on the floor from its opening until it is taken or expires.
 * BoosterZoneObject opens the offer, which lets the ring react to the player and starts the
 * display timer. A full ring reaches BoosterZone::OnFilled, which shows the popup or, for the
 * suitcase, runs the action directly. Initialized has to come before the first opening, since it
 * sets the display time and the action.
 */
#include "game/boosters/BoosterZone.h"

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/ui/EdgeMarker.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterPopup.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/player/Player.h"
#include "game/sound/AudioManager.h"
#include "game/zones/UnlockZoneView.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr float kFillStepSeconds = 0.02f;
constexpr float kPrizeSeconds = 0.45f;

} // namespace

std::string BoosterPlacement(std::string_view label) {
    return fmt::format("{}__{}", label, NameOf(CurrentOffice().officeInitData->officeName));
}

void RingZone::OnTriggerEnter(Collider& body) {
    if (!collidePermission || !body.Self().Find<Player>()) return;
    // A fill that is still running is stopped first, so that two never work on one ring.
    unlockroueine.Stop();
    unlockroueine = StartRoutine(Fill());
}

void RingZone::OnTriggerExit(Collider& body) {
    if (!collidePermission || !body.Self().Find<Player>()) return;
    unlockroueine.Stop();
    ResetStand();
}

void RingZone::ResetView() {
    ResetStand();
    view->ResetFillAmount();
}

Routine RingZone::Fill() {
    co_await Stand();
    // Its popup would be refused over another window, such as an advert break's, and leave him on a dead ring.
    if (WindowController::IsDialogShowing()) co_await Until([] { return !WindowController::IsDialogShowing(); });
    // The offer may have closed meanwhile, after which a leaving player no longer stops the fill.
    if (collidePermission) OnFilled();
}

BoosterZone::BoosterZone() {
    deltaTimeFiller = kFillStepSeconds;
    // Unlike a plain RingZone, it ignores the player until SetBoosterZone opens it.
    collidePermission = false;
}

void BoosterZone::Initialized(std::string label, std::function<void()> action, bool isSuitcase) {
    name = std::move(label);
    afterViewAd = std::move(action);
    forceToShowAd = !isSuitcase;
}

void BoosterZone::OnFilled() {
    if (forceToShowAd) {
        WindowHelper::ShowBoosterPopup({}, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, afterViewAd,
                                       BoosterPlacement(name), boosterName);
    } else if (afterViewAd) {
        afterViewAd();
    }
}

void BoosterZoneObject::Initialized(std::string label, std::function<void()> action) {
    duration = float(CurrentOffice().boosterController->_offerData->data.activeBoosterObject);
    SetBoosterZone(false);
    boosterZone->Initialized(std::move(label), std::move(action), name == BoosterName::Suitcase);
}

void BoosterZoneObject::SetBoosterZone(bool open) {
    _isActive = open;
    indicator->SetEnabled(open);
    boosterZone->collidePermission = open;
    // An offer that is opened again would otherwise be closed too early by the timer of its last
    // opening.
    _expiry.Stop();
    // A shrinking that still runs would hide the prize at its end, even if the offer had been
    // opened again meanwhile.
    Tween::KillAll(*prize);
    if (!open) {
        // Shrinking alone would leave its sparkles behind.
        Tween::Scale(*prize, 0, kPrizeSeconds).Ease(Ease::InBack).OnComplete(*this, [this] { prize->Hide(); });
        return;
    }
    _expiry = After(duration, [this] { Expire(); });
    Tween::Scale(prize->Show().SetLocalScale(0), 1, kPrizeSeconds).Ease(Ease::OutBack);
    if (IsRunning()) AudioManager::PlaySoundEffect(AudioClip("pop"));
}

void BoosterZoneObject::ObjectState(bool active) {
    for (const Ref<Object>& part : activeObject) part->SetActive(active);
    for (const Ref<Object>& part : DeactiveObject) part->SetActive(!active);
}

void BoosterZoneObject::Expire() {
    // Returning here leaves the offer open with no timer running, so it closes only when
    // SetBoosterZone(false) is called from elsewhere.
    if (name == BoosterName::VipHelper || BoosterController::IsHeldBack(name)) return;
    SetBoosterZone(false);
    // The offer is closed first, so the message goes out with IsOpen already false.
    Simulation::Schedule<DeactiveBoosterModeEvent>().boosterObj = *this;
}

} // namespace Quillmont
