/*
 * Turns the player's stay in the trigger into ring steps, opens the window when the ring is full,
 * and drains it when he walks out.
 */
#include "game/zones/WindowRingZone.h"

#include "engine/ui/Ui.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr int kStepsToOpen = 50;
constexpr float kDrainSeconds = 1;

bool IsPlayer(const Collider& body) {
    return body.Self().tag == "Player";
}

} // namespace

void WindowRingZone::OnTriggerEnter(Collider& body) {
    if (!IsPlayer(body)) return;
    _IsEnter = true;
    Tween::KillAll(*filler);
    // A return during the drain resumes from what is left: a fill of 0.5 gives step 25. The tween
    // has to stop first, or it would go on lowering the fill.
    _steps = int(filler->Fill() * kStepsToOpen);
}

void WindowRingZone::OnTriggerStay(Collider& body) {
    if (!IsPlayer(body) || !_IsEnter || WindowController::IsDialogShowing()) return;
    filler->SetFill(float(++_steps) / kStepsToOpen);
    if (_steps < kStepsToOpen) return;
    Open();
    filler->SetFill(0);
    // Later stay calls now return early, so one visit opens the window once.
    _IsEnter = false;
}

void WindowRingZone::Reset() {
    Tween::KillAll(*filler);
    filler->SetFill(0);
    _steps = 0;
    _IsEnter = false;
}

void WindowRingZone::OnTriggerExit(Collider& body) {
    if (IsPlayer(body)) UiTween::Fill(*filler, 0, kDrainSeconds);
}

} // namespace Quillmont
