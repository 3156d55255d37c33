/*
 * Opens a window for a player who stays in a zone and closes it when he leaves; other bodies are
 * ignored. The exchange zone counts in a routine that also draws its ring, while the gem zone
 * waits on a single delayed call. Each keeps the handle of its wait, so that leaving early cancels
 * the opening.
 */
#include "game/exchange/ExchangeZones.h"

#include "game/exchange/ExchangePopup.h"
#include "game/exchange/GemCraftPopup.h"
#include "game/player/Player.h"
#include "game/zones/UnlockZoneView.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr float kRingStepSeconds = 0.02f;
constexpr float kArmingSeconds = 2;
constexpr float kOpeningSeconds = 1;

bool IsPlayer(const Collider& body) {
    return bool(body.Self().Find<Player>());
}

} // namespace

void ExchangeZone::OnTriggerEnter(Collider& body) {
    if (IsPlayer(body)) unlockroueine = StartRoutine(Fill());
}

void ExchangeZone::OnTriggerExit(Collider& body) {
    if (!IsPlayer(body)) return;
    unlockroueine.Stop();
    view->ResetFillVisual(0, 2);
    // Empty if the player left before the ring was full.
    if (popup) popup->Close();
}

Routine ExchangeZone::Fill() {
    for (float counted = 0; counted < 1;) {
        counted += Time::Delta();
        // Drawn before the loop tests the count, so the last step may show slightly more than 1.
        view->ResetFillVisual(counted, 1);
        co_await Seconds(kRingStepSeconds);
    }
    ShowPopup();
}

void ExchangeZone::ShowPopup() {
    popup = WindowHelper::ShowExchangePopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

void GemCraftZone::OnFirstFrame() {
    After(kArmingSeconds, [this] { zone->SetEnabled(true); });
}

void GemCraftZone::OnTriggerEnter(Collider& body) {
    if (!IsPlayer(body)) return;
    _opening = After(kOpeningSeconds,
                     [this] { WindowHelper::ShowGemCraftPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, *parent); });
}

void GemCraftZone::OnTriggerExit(Collider& body) {
    if (!IsPlayer(body)) return;
    // Within the first second this prevents the opening; later the window is closed by its type.
    _opening.Stop();
    WindowController::CloseDialog(WindowType::GemCraftPopup);
}

} // namespace Quillmont
