#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Engine {
class Joystick;
class NavAgent;
class ParticleSystem;
class RigidBody;
} // namespace Engine

namespace Quillmont {

class PlayerGrounderMovement;

/// Walks the player where the joystick points, or to a target in a scripted scene.
class PlayerMovementController final : public Component {
public:
    bool Stopped() const { return isStop; }
    /// Also pins the body, until `SwitchToManualMode`.
    void StopPlayer();

    void PlayerCanControll() { canControllByUser = true; }
    void PlayerCantControll();
    void PlayerCantControllWithoutAnim();

    void SwitchToAIMode();
    void SwitchToManualMode();
    /// Walks by the agent, so take control away and call `SwitchToAIMode` first. The action may be empty.
    void MovePlayerToTarget(Ref<Object> target, std::function<void()> onRecieveToTargetAction = {});
    void RecievedToTarget();

    void ShowFootParticleRight();
    void ShowFootParticleLeft();

    float speed = 0; ///< Times the physics step, units per second: 300 is 6.
    Ref<Joystick> variableJoystick;
    Notification<> OnStop;
    Notification<> OnStartMove;
    bool isStop = true;
    int moveIndicator = 1;     ///< Multiplies the speed.
    float rotationSpeed = 200; ///< Degrees per second.
    Vec3 direction = kZero;    ///< A unit vector, or zero.
    Ref<ParticleSystem> rightFootParticle, leftFootParticle;
    Ref<NavAgent> _agent;
    Ref<RigidBody> rb;
    bool canControllByUser = false;

private:
    void OnCreated() override;
    void OnEnabled() override { isStop = true; }
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void Turn();
    Routine ChaseTarget(Ref<Object> target, std::function<void()> onArrival);

    Ref<PlayerGrounderMovement> grounderMovement;
};

} // namespace Quillmont
