#include "engine/physics/Physics.h"

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

/// One of Bullet's nearest-hit collectors that looks only at the colliders which pass a filter.
template <class Nearest>
struct Filtered final : Nearest {
    Filtered(const Ray& ray, float distance, const Filter& accept)
        : Nearest(ToBullet(ray.origin), ToBullet(ray.At(distance))), filter(accept), length(distance) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter(ColliderOf(*proxy)); }

    std::optional<CastHit> Hit(const btCollisionObject* object) const {
        if (!this->hasHit()) return std::nullopt;
        return CastHit{ColliderOf(*object), FromBullet(this->m_hitPointWorld),
                       Normalized(FromBullet(this->m_hitNormalWorld)), this->m_closestHitFraction * length};
    }

    const Filter& filter;
    float length;
};

Filter SolidsOn(LayerMask layers) {
    return [layers](const Collider& collider) { return !collider.IsTrigger() && layers.Has(collider.GetLayer()); };
}

} // namespace

std::optional<CastHit> Raycast(const Ray& ray, float distance, LayerMask layers) {
    return Raycast(ray, distance, SolidsOn(layers));
}

std::optional<CastHit> Raycast(const Ray& ray, float distance, const Filter& filter) {
    if (distance <= 0) return std::nullopt;
    Filtered<btCollisionWorld::ClosestRayResultCallback> nearest(ray, distance, filter);
    Runtime::Get<PhysicsWorld>().Refreshed().rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    return nearest.Hit(nearest.m_collisionObject);
}

std::optional<CastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers) {
    if (distance <= 0) return std::nullopt;
    const Filter filter = SolidsOn(layers);
    Filtered<btCollisionWorld::ClosestConvexResultCallback> nearest(ray, distance, filter);
    const btSphereShape sphere(radius);
    Runtime::Get<PhysicsWorld>().Refreshed().convexSweepTest(&sphere, ToBullet(ray.origin, kNoRotation),
                                                             ToBullet(ray.At(distance), kNoRotation), nearest);
    return nearest.Hit(nearest.m_hitCollisionObject);
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    return Runtime::Get<PhysicsWorld>().Overlapping(btSphereShape(radius), center, layers);
}

} // namespace Engine::Physics
