/*
 * Finds the animator on its own object at creation and passes poses and speeds on to it, so the
 * setters rely on OnCreated having run.
 */
#include "game/staff/AnimationController.h"

#include "engine/motion/Animator.h"

namespace Quillmont {
namespace {

constexpr float kGulpingSpeed = 5;

} // namespace

void AnimationController::OnCreated() {
    anim = Self().Get<Animator>();
}

void AnimationController::SetAnimation(AnimationType type) {
    // The enum's number is what counts, Idle 0 and Walk 1, so reordering the names changes the
    // poses.
    anim->SetInteger("State", int(type));
}

void AnimationController::SetSpeed(float speed) {
    anim->SetFloat("Speed", speed);
}

void AnimationController::SetDrinkSpeed() {
    anim->SetFloat("DrinkSpeed", kGulpingSpeed);
}

void AnimationController::ResetDrinkSpeed() {
    anim->SetFloat("DrinkSpeed", 1);
}

} // namespace Quillmont
