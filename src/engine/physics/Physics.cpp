/*
 * Answers ray casts, sphere sweeps and overlap questions from Bullet's collision world. Each query
 * reaches that world through `PhysicsWorld`, which applies pending collider changes first. During
 * a cast Bullet asks the collector's filter about a collider before testing its exact shape, and
 * the collector then turns Bullet's hits into colliders, world points and distances.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

/// One of Bullet's nearest-hit collectors that looks only at the colliders which pass a filter.
template <class Nearest>
struct Filtered final : Nearest {
    Filtered(const Ray& ray, float distance, const Filter& accept)
        : Nearest(ToBullet(ray.origin), ToBullet(ray.At(distance))), filter(accept), length(distance) {}

    // Stands in for Bullet's own test of collision groups, so the filter alone decides, and
    // triggers reach it too.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter(ColliderOf(*proxy)); }

    // The caller passes the object because Bullet's ray and sweep collectors keep it in members of
    // different names.
    std::optional<CastHit> Hit(const btCollisionObject* object) const {
        if (!this->hasHit()) return std::nullopt;
        // Bullet gives a hit as a share of the way: a fraction of 0.25 on a cast of length 8 is a
        // distance of 2.
        return CastHit{ColliderOf(*object), FromBullet(this->m_hitPointWorld),
                       Normalized(FromBullet(this->m_hitNormalWorld)), this->m_closestHitFraction * length};
    }

    // Not a copy, so the filter must outlive the collector.
    const Filter& filter;
    float length;
};

/// Collects every hit of a sweep: the nearest fraction is never lowered, so that none is passed over.
struct AllSweepHits final : btCollisionWorld::ConvexResultCallback {
    AllSweepHits(const Filter& accept, float distance) : filter(accept), length(distance) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter(ColliderOf(*proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A normal that is not yet in world space is turned by the rotation of the collider that
        // was hit.
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({ColliderOf(*result.m_hitCollisionObject), FromBullet(result.m_hitPointLocal),
                        Normalized(FromBullet(normal)), result.m_hitFraction * length});
        return m_closestHitFraction;
    }

    const Filter& filter;
    float length;
    std::vector<CastHit> hits;
};

Filter SolidsOn(LayerMask layers) {
    return [layers](const Collider& collider) { return !collider.IsTrigger() && layers.Has(collider.GetLayer()); };
}

} // namespace

std::optional<CastHit> Raycast(const Ray& ray, float distance, LayerMask layers) {
    return Raycast(ray, distance, SolidsOn(layers));
}

std::optional<CastHit> Raycast(const Ray& ray, float distance, const Filter& filter) {
    // A cast of no length finds nothing, even from inside a collider.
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

std::vector<CastHit> SphereCastAll(const Ray& ray, float radius, float distance, size_t most, LayerMask layers) {
    if (distance <= 0 || most == 0) return {};
    const Filter filter = SolidsOn(layers);
    AllSweepHits all(filter, distance);
    const btSphereShape sphere(radius);
    Runtime::Get<PhysicsWorld>().Refreshed().convexSweepTest(&sphere, ToBullet(ray.origin, kNoRotation),
                                                             ToBullet(ray.At(distance), kNoRotation), all);
    // Sorting comes before duplicates are dropped, so the hit kept for a collider is its nearest.
    // With A at 3, B at 2 and A at 1, the result is A at 1, then B at 2.
    std::ranges::stable_sort(all.hits, {}, &CastHit::distance);
    std::vector<CastHit> hits;
    for (const CastHit& hit : all.hits) {
        // The limit counts different colliders, not raw hits, so it cannot be applied during the
        // sweep.
        if (hits.size() == most) break;
        if (std::ranges::none_of(hits, [&](const CastHit& kept) { return kept.collider.Get() == hit.collider.Get(); }))
            hits.push_back(hit);
    }
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    // Only the layers are checked here, not `SolidsOn`, which is why triggers are found as well.
    return Runtime::Get<PhysicsWorld>().Overlapping(btSphereShape(radius), center, layers);
}

} // namespace Engine::Physics
