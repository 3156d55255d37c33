/*
 * Hands a customer's state and walking speed to the animator, and plays random idles while he
 * waits in line.
 */
#include "game/customers/CustomerAnimationController.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"

namespace Quillmont {
namespace {

constexpr std::array kIdleTriggers{"Idle0", "Idle1", "Idle2"};
constexpr int kLongestLeadSeconds = 3;
constexpr float kRestSeconds = 10;

} // namespace

void CustomerAnimationController::OnCreated() {
    anim = Self().Get<Animator>();
}

void CustomerAnimationController::SetAnimation(CustomerAnimationType type) {
    anim->SetInteger("State", int(type));
    const bool wasWaiting = std::exchange(waitingInLine, type == CustomerAnimationType::Idle);
    if (waitingInLine && !wasWaiting) StartRoutine(PlayRandomIdles());
}

void CustomerAnimationController::SetSpeed(float speed) {
    anim->SetFloat("Speed", speed);
}

Routine CustomerAnimationController::PlayRandomIdles() {
    while (waitingInLine) {
        // Clears a trigger that was set but not yet used, so that it does not play besides the
        // next pick.
        for (const char* trigger : kIdleTriggers) anim->ResetTrigger(trigger);
        // The upper bound is exclusive, so the lead is 0 to 3 whole seconds. With the rest, idles
        // come 10 to 13 seconds apart, and customers who stop together do not move in unison.
        co_await Seconds(float(Random::Range(0, kLongestLeadSeconds + 1)));
        anim->SetTrigger(Random::Pick(kIdleTriggers));
        co_await Seconds(kRestSeconds);
    }
}

} // namespace Quillmont
