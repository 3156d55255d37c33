/*
 * Keeps a body's simulated pose apart from the pose of its object. `EndStep` takes in the result
 * of a step, `Show` blends the last two onto the object, and `FollowTeleport` spots poses written
 * from elsewhere by comparing the object with what was last left there. It therefore has to run
 * before the stored pose is read or changed.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"

namespace Engine {

RigidBody& RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(_kinematic, kinematic) == kinematic) return *this;
    velocity = angularVelocity = _force = kZero;
    _simulated = false;
    // Starts over from the pose on show, so the switch causes no jump.
    _pose = _lastStep = _stepBefore = _shown;
    AssignColliders(this);
    return *this;
}

Vec3 RigidBody::Position() {
    FollowTeleport();
    return _pose.position;
}

Quat RigidBody::Rotation() {
    FollowTeleport();
    return _pose.rotation;
}

void RigidBody::SetPosition(const Vec3& position) {
    FollowTeleport();
    _pose.position = position;
    // A simulated body changes only `_pose`, and the object follows through later steps. Otherwise
    // the object is written directly, which the next `FollowTeleport` takes up as a teleport.
    if (!_simulated) Self().SetPosition(position);
}

void RigidBody::SetRotation(const Quat& rotation) {
    FollowTeleport();
    _pose.rotation = glm::normalize(rotation);
    if (!_simulated) Self().SetRotation(rotation);
}

void RigidBody::OnCreated() {
    AssignColliders(this);
}

void RigidBody::OnDestroyed() {
    AssignColliders(nullptr);
}

void RigidBody::AssignColliders(Ref<RigidBody> body) {
    for (const Ref<Collider>& collider : Self().FindAllInChildren<Collider>()) {
        // Colliders under a nested body belong to that one.
        if (collider->Self().FindInParents<RigidBody>().Get() != this) continue;
        collider->_body = body;
        collider->Touch();
    }
}

void RigidBody::FollowTeleport() {
    const Pose now{Self().Position(), Self().Rotation()};
    // Position and rotation are compared separately, so turning the object does not interrupt its
    // glide.
    if (now.position != _shown.position) _pose.position = _lastStep.position = _stepBefore.position = now.position;
    if (now.rotation != _shown.rotation) _pose.rotation = _lastStep.rotation = _stepBefore.rotation = now.rotation;
    _shown = now;
}

void RigidBody::EndStep(const Pose& pose) {
    _stepBefore = std::exchange(_lastStep, pose);
    _pose = pose;
    _force = kZero;
}

void RigidBody::Show(float share) {
    FollowTeleport();
    Self().SetPosition(Lerp(_stepBefore.position, _lastStep.position, share));
    if (_stepBefore.rotation != _shown.rotation || _lastStep.rotation != _shown.rotation) {
        Self().SetRotation(Slerp(_stepBefore.rotation, _lastStep.rotation, share));
    }
    // Read back rather than copied from the blend: `FollowTeleport` compares exactly, and a
    // rounding difference would pass for a teleport.
    _shown = {Self().Position(), Self().Rotation()};
}

} // namespace Engine
