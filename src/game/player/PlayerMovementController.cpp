/*
 * Moves the player by joystick or through a navigation agent. Under user control, `OnUpdate` turns
 * the stick into `direction` and `isStop`, and `OnFixedUpdate` turns those into velocity, heading
 * and ground height. `MovePlayerToTarget` steers the agent instead. `isStop` is written before
 * `OnStartMove` or `OnStop` is raised, because `Player` reads it in its handlers to choose the
 * animation.
 */
#include "game/player/PlayerMovementController.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Joystick.h"
#include "game/player/PlayerGrounderMovement.h"
#include "game/staff/AnimationController.h"

namespace Quillmont {
namespace {

constexpr float kDeadZone = 0.01f;
constexpr float kLift = 20; ///< Units per second; of no effect on a body whose height is frozen.
constexpr float kArrivalDistance = 1;

} // namespace

void PlayerMovementController::OnCreated() {
    grounderMovement = Self().Find<PlayerGrounderMovement>();
}

void PlayerMovementController::OnUpdate() {
    if (!canControllByUser) return;
    const Vec2 stick = variableJoystick->Direction();
    if (glm::length(stick) > kDeadZone && isStop) {
        isStop = false;
        OnStartMove();
    }
    // The finger may also have lifted unseen: during an advert, or while he had no control.
    if (Input::PointerReleased() || (!isStop && !Input::PointerHeld())) {
        isStop = true;
        OnStop();
    }
    // Normalized, so the stick's tilt sets the heading but not the pace.
    direction = Normalized({stick.x, 0, stick.y});
}

void PlayerMovementController::OnFixedUpdate() {
    if (!canControllByUser) {
        // Nothing else would ever slow a body that lost control in mid-stride.
        rb->velocity = direction = kZero;
        return;
    }
    rb->velocity = direction * speed * float(moveIndicator) * Time::kFixedStep + kUp * kLift;
    Turn();
    if (grounderMovement) grounderMovement->GroundPlayer(rb->velocity, direction);
}

void PlayerMovementController::Turn() {
    // A zero vector has no heading to turn to, so he keeps the last one.
    if (direction == kZero) return;
    rb->SetRotation(RotateTowards(rb->Rotation(), LookRotation(direction), rotationSpeed * Time::kFixedStep));
}

void PlayerMovementController::StopPlayer() {
    isStop = true;
    OnStop();
    // The body stays kinematic until `SwitchToManualMode` is called.
    rb->SetKinematic(true);
}

void PlayerMovementController::PlayerCantControll() {
    PlayerCantControllWithoutAnim();
    Self().FindInChildren<AnimationController>()->SetAnimation(AnimationController::AnimationType::Idle);
}

void PlayerMovementController::PlayerCantControllWithoutAnim() {
    canControllByUser = false;
    // `OnStop` is not raised here, so the animation stays as it was; `PlayerCantControll` sets
    // `Idle` itself.
    isStop = true;
    rb->velocity = kZero;
}

void PlayerMovementController::SwitchToAIMode() {
    _agent->SetEnabled(true);
}

void PlayerMovementController::SwitchToManualMode() {
    _agent->SetEnabled(false);
    rb->SetKinematic(false);
}

void PlayerMovementController::MovePlayerToTarget(Ref<Object> target, std::function<void()> onRecieveToTargetAction) {
    StartRoutine(ChaseTarget(target, std::move(onRecieveToTargetAction)));
}

Routine PlayerMovementController::ChaseTarget(Ref<Object> target, std::function<void()> onArrival) {
    isStop = false;
    OnStartMove();
    _agent->isStopped = false;
    while (Distance(Self().Position(), target->Position()) > kArrivalDistance) {
        // The agent does the moving, so `SwitchToAIMode` has to come first. Setting the
        // destination anew each frame lets him follow a target that moves.
        _agent->SetDestination(target->Position());
        co_await NextFrame();
    }
    RecievedToTarget();
    // Called last, so that the callback finds him already stopped.
    if (onArrival) onArrival();
}

void PlayerMovementController::RecievedToTarget() {
    isStop = true;
    _agent->isStopped = true;
    OnStop();
}

void PlayerMovementController::ShowFootParticleRight() {
    rightFootParticle->Play();
}

void PlayerMovementController::ShowFootParticleLeft() {
    leftFootParticle->Play();
}

} // namespace Quillmont
