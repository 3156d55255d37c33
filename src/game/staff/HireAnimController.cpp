/*
 * Switches a figure between waiting and working animations. While he waits, a routine loops for
 * good, pausing for a random time and then playing either a speech or a fidget, until the next
 * `SetAnimator` stops it.
 */
#include "game/staff/HireAnimController.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"

namespace Quillmont {
namespace {

constexpr float kSettleSeconds = 3;
constexpr int kLongestPauseSeconds = 9;
constexpr int kTurnsPerSpeech = 4;
constexpr float kSpeechSeconds = 3;
constexpr float kAfterSpeechSeconds = 2;
constexpr int kFidgetCount = 3;
constexpr float kAfterFidgetSeconds = 10;

} // namespace

void HireAnimController::SetAnimator(bool isOut) {
    _waiting.Stop();
    // The routine may have been stopped in mid-speech, before it could hide the bubble itself.
    DialogeState(false);
    animator->SetController(isOut ? outAnimatorController : inAnimatorController);
    hired = !isOut;
    if (isOut) _waiting = StartRoutine(PassTime());
}

Routine HireAnimController::PassTime() {
    co_await Seconds(kSettleSeconds);
    while (true) {
        // A draw of 0 means speech; any other draw means a fidget.
        const bool speaks = Random::Range(0, kTurnsPerSpeech) == 0;
        co_await Seconds(float(Random::Range(0, kLongestPauseSeconds + 1)));
        Routine turn = speaks ? Speak() : Fidget();
        co_await turn;
    }
}

Routine HireAnimController::Speak() {
    DialogeState(true);
    animator->SetInteger("HireState", 1);
    co_await Seconds(kSpeechSeconds);
    animator->SetInteger("HireState", 0);
    DialogeState(false);
    co_await Seconds(kAfterSpeechSeconds);
}

Routine HireAnimController::Fidget() {
    // Builds a trigger name from the drawn number, so 2 gives "Idle2"; the animator needs triggers
    // of these names.
    animator->SetTrigger(fmt::format("Idle{}", Random::Range(1, kFidgetCount + 1)));
    co_await Seconds(kAfterFidgetSeconds);
}

} // namespace Quillmont
