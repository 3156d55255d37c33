/*
 * Runs a countdown as a routine on its host, one step a frame.
 */
#include "game/kernel/CountDown.h"

#include "engine/core/Time.h"

namespace Quillmont {
namespace {

Routine Count(std::function<void(float)> onUpdate, std::function<void()> onEnd, float secondsLeft) {
    while (secondsLeft > 0) {
        secondsLeft -= Time::Delta();
        // The last value may be below zero: 0.03 seconds at 0.02 a frame give 0.01, then -0.01.
        if (onUpdate) onUpdate(secondsLeft);
        co_await NextFrame();
    }
    if (onEnd) onEnd();
}

} // namespace

CountDown::CountDown(Component& host, std::function<void(float)> onUpdate, std::function<void()> onEnd, float seconds)
    : _routine(host.StartRoutine(Count(std::move(onUpdate), std::move(onEnd), seconds))) {}

} // namespace Quillmont
