#pragma once

#include "engine/physics/RigidBody.h"

namespace Engine {

/// Hangs its object's `RigidBody` on the one below it, as a link of an upright chain that sways when its foot moves.
///
/// The anchors never part. The link tips about its free axis within the limits, gives a little about the other level
/// axis, and never twists. While something else moves the object, a tween for one, the chain keeps its place open.
class Joint final : public Component {
public:
    enum class Axis { X, Y, Z };

    /// The lowest and highest angle about one axis, in degrees. Signs are ignored and huge values clamped.
    struct Limit {
        float low = 0;
        float high = 0;
    };

    /// With no body, the joint lets go and is as good as absent.
    void Connect(Ref<RigidBody> below);
    Ref<RigidBody> ConnectedBody() const { return _below; }

    Vec3 anchor = kZero;          ///< In this object's own space.
    Vec3 connectedAnchor = kZero; ///< In the space of the object below.
    /// The joint's X axis in the object's space. Its Y axis is the object's, or the object's X if that is taken.
    Vec3 axis = kRight;
    Axis freeAxis = Axis::X;
    Limit limits[3];          ///< By axis.
    Vec3 targetEuler = kZero; ///< Where the spring comes to rest; only the free axis can follow it.
    float spring = 0;         ///< Torque per radian.
    float damper = 0;         ///< Torque per radian per second.

private:
    friend class JointChains;

    void OnEnabled() override;
    void OnDisabled() override;
    Vec3 FreeDirection() const;
    /// Eases a bend into the limits. Both are turns about level axes of the world, in radians.
    Vec3 Restrict(const Vec3& bend, const Quat& upright) const;
    void Place(const Vec3& position, const Quat& rotation, float seconds);

    Ref<RigidBody> _body, _below;
    Vec3 _placed = kZero; ///< The local position as last seen here.
    float _grip = 0;      ///< How firmly the chain holds the object, 0 to 1.
};

} // namespace Engine
