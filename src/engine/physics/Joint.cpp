/*
 * Keeps one link's settings, limits its bend and moves its object. `JointChains` learns of the
 * joint when it is enabled, and each frame calls `Restrict` for the angle and then `Place` for the
 * pose.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/JointChains.h"

namespace Engine {
namespace {

constexpr float kWidestSwing = 8; ///< Degrees; beyond it flat items would cut deep into each other.
constexpr float kLockedGive = 5;  ///< Degrees.
constexpr float kGripSeconds = 0.1f;

/// Nears the limit without a jolt.
float Ease(float radians, float limitDegrees) {
    const float limit = glm::radians(std::min(std::abs(limitDegrees), kWidestSwing));
    // Small angles pass almost unchanged, while 5 degrees against a limit of 5 give about 3.5. A
    // limit of zero allows no bend.
    return limit > 0 ? radians / std::sqrt(1 + radians * radians / (limit * limit)) : 0;
}

} // namespace

void Joint::Connect(Ref<RigidBody> below) {
    if (below == _below) return;
    _body = Self().Get<RigidBody>();
    _below = below;
    _placed = Self().LocalPosition();
    // A new connection starts loose, and `Place` tightens it gradually.
    _grip = 0;
    Runtime::Get<JointChains>().Relink();
}

void Joint::OnEnabled() {
    Runtime::Get<JointChains>().Add(*this);
}

void Joint::OnDisabled() {
    Runtime::Get<JointChains>().Remove(*this);
}

Vec3 Joint::FreeDirection() const {
    if (freeAxis == Axis::X) return axis;
    const Vec3 y = axis.x == 0 && axis.z == 0 ? kRight : kUp;
    return freeAxis == Axis::Y ? y : glm::cross(axis, y);
}

Vec3 Joint::Restrict(const Vec3& bend, const Quat& upright) const {
    const Vec3 free = Normalized(Flat(upright * FreeDirection()));
    const Vec3 locked = glm::cross(kUp, free);
    const Limit& limit = limits[int(freeAxis)];
    // The target is added before easing, so even the spring's rest angle stays within the limits.
    const float swing = glm::dot(bend, free) + glm::radians(targetEuler[int(freeAxis)]);
    return free * Ease(swing, swing < 0 ? limit.low : limit.high) + locked * Ease(glm::dot(bend, locked), kLockedGive);
}

void Joint::Place(const Vec3& position, const Quat& rotation, float seconds) {
    Object& object = Self();
    // A changed local position means that something else moved the object, so the grip starts
    // over. Otherwise frames of 0.02 seconds add 0.2 each.
    _grip = object.LocalPosition() == _placed ? Clamp01(_grip + seconds / kGripSeconds) : 0;
    if (_grip == 1) {
        object.SetPose(position, rotation);
    } else if (_grip > 0) {
        object.SetPose(Lerp(object.Position(), position, _grip), Slerp(object.Rotation(), rotation, _grip));
    }
    // Read back after the move, so that the next call does not take it for someone else's.
    _placed = object.LocalPosition();
}

} // namespace Engine
