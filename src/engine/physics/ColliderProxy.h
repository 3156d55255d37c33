// Brings in Bullet, so it is for the sources of this folder alone.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Vec3& position, const Quat& q) {
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Collider& ColliderOf(const btCollisionObject& object) {
    return *static_cast<Collider*>(object.getUserPointer());
}
inline Collider& ColliderOf(const btBroadphaseProxy& proxy) {
    return ColliderOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

/// Calls `visit` with every collider whose bounds meet those of the shape.
template <class Visit>
void ForEachNear(btCollisionWorld& world, const btConvexShape& shape, const btTransform& pose, Visit visit) {
    struct Visitor final : btBroadphaseAabbCallback {
        explicit Visitor(Visit& call) : visit(call) {}
        bool process(const btBroadphaseProxy* proxy) override {
            visit(ColliderOf(*proxy));
            return true;
        }
        Visit& visit;
    } visitor(visit);
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    world.getBroadphase()->aabbTest(min, max, visitor);
}

/// A collider's stand-in in Bullet's world, for as long as it keeps its size and its role.
class ColliderProxy {
public:
    enum class Role {
        Ghost,   ///< Stops nothing.
        Scenery, ///< A solid with no body.
        Mover,   ///< A solid that something other than the physics step moves.
        Dynamic,
    };

    ColliderProxy(btDynamicsWorld& world, Collider& collider, const OrientedBox& box, Role role);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    Role GetRole() const { return _role; }
    bool Fits(const OrientedBox& box, Role role) const { return role == _role && box.halfSize == _halfSize; }
    /// Whether its bounds in the broadphase changed.
    bool MoveTo(const OrientedBox& box);

    const btConvexShape& Shape() const { return *_shape; }
    const btTransform& Pose() const { return _object.getWorldTransform(); }
    bool Overlaps(const btConvexShape& shape, const btTransform& pose) const;
    /// The triggers whose bounds in the broadphase meet its own, gathered again where those bounds have moved or
    /// `triggersVersion` is not the one they were gathered at.
    const std::vector<Ref<Collider>>& NearTriggers(uint64_t triggersVersion);
    /// The bounds of its exact shape.
    void GetBounds(btVector3& min, btVector3& max) const { _shape->getAabb(Pose(), min, max); }

    bool isTrigger = false; ///< As it was when the proxy was last moved.

    /// Hands the body's state to Bullet before a step. `center` is the collider's, in the body's axes.
    void Load(RigidBody& body, const Vec3& center);
    /// Takes it back after the step.
    void Store(RigidBody& body) const;

private:
    btDynamicsWorld& _world;
    Role _role;
    Vec3 _halfSize;
    Vec3 _center = kZero;
    std::unique_ptr<btConvexShape> _shape;
    btRigidBody _object;
    std::vector<Ref<Collider>> _nearTriggers;
    std::optional<uint64_t> _nearTriggersVersion; ///< None while they are to be gathered.
};

} // namespace Engine
