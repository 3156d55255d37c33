/*
 * Fills a gauge while the player lingers and reports when it is full. Passes is meant to be asked
 * repeatedly: it starts the filling on the first call and returns true once the routine has
 * brought transportCheck above 1. Initialize must come first, because the routine calls _stopped.
 */
#include "game/stacks/PlayerTransportCheck.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmont {
namespace {

constexpr float kEmpty = 0.001f;
constexpr float kStandingSpeed = 10;

} // namespace

void PlayerTransportCheck::Initialize(std::function<bool()> stopped) {
    _stopped = std::move(stopped);
    ShowGauge(false);
}

bool PlayerTransportCheck::Passes() {
    if (transportCheck > 1) return true;
    StartTransportCheck();
    return false;
}

void PlayerTransportCheck::StartTransportCheck() {
    // A full gauge leaves isChecking set, so another start has no effect until
    // StopTransportationCheck clears it.
    if (std::exchange(isChecking, true)) return;
    transportCheck = kEmpty;
    _checkRoutine.Stop();
    _checkRoutine = StartRoutine(CheckRoutine());
}

void PlayerTransportCheck::StopTransportationCheck() {
    _checkRoutine.Stop();
    isChecking = false;
    transportCheck = kEmpty;
    ShowGauge(false);
}

Routine PlayerTransportCheck::CheckRoutine() {
    co_await NextFrame();
    ShowGauge(true);
    for (float filled = 0; transportCheck <= 1;) {
        // A frame of 0.02 seconds adds 0.02 for a moving player and 0.2 for one who stands still.
        filled += Time::Delta() * (_stopped() ? kStandingSpeed : 1);
        transportCheck = filled;
        transportationImg->SetFill(filled);
        co_await NextFrame();
    }
    co_await NextFrame();
    ShowGauge(false);
}

void PlayerTransportCheck::ShowGauge(bool shown) {
    canvasGroup->alpha = shown ? 1 : 0;
}

} // namespace Quillmont
