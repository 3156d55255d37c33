#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes the colliders on and under its object a body, which sets off triggers. Unless it is kinematic, the physics
/// step moves it and the solid collider on its own object stops it; with no such collider only a `Joint` moves it.
///
/// The object shows the body between its last two steps, so that it glides at any frame rate. Writing the object's
/// pose teleports the body.
class RigidBody final : public Component {
public:
    bool IsKinematic() const { return _kinematic; }
    RigidBody& SetKinematic(bool kinematic);

    /// A force for the length of the next step.
    void AddForce(const Vec3& force) { _force += force; }
    void AddImpulse(const Vec3& impulse) { velocity += impulse / mass; }

    // The pose that the next step starts from. A change made here is glided to.
    Vec3 Position();
    Quat Rotation();
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Vec3 velocity = kZero;        ///< Units per second.
    Vec3 angularVelocity = kZero; ///< Radians per second.
    float mass = 1;
    float angularDrag = 0.05f;    ///< Per second.
    float maxAngularVelocity = 7; ///< Radians per second.
    float friction = 0.6f;
    bool useGravity = true;
    glm::bvec3 freezePosition{false};
    glm::bvec3 freezeRotation{false};

private:
    friend class ColliderProxy;
    friend class PhysicsWorld;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
    };

    void OnCreated() override;
    void OnDestroyed() override;
    void AssignColliders(Ref<RigidBody> body);
    void FollowTeleport();
    void EndStep(const Pose& pose);
    void Show(float share);

    Pose _pose;
    Pose _lastStep, _stepBefore;
    Pose _shown; ///< The object's pose as it was left here.
    Vec3 _force = kZero;
    bool _kinematic = false;
    bool _simulated = false; ///< Whether the physics step moves it at present.
};

} // namespace Engine
