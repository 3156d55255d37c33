#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ContactPairs.h"

class btCollisionWorld;
class btConvexShape;

namespace Engine {

/// Keeps the running colliders in Bullet's world, steps the bodies and finds the contacts. Only colliders that have
/// changed are looked at. The game goes through `Collider`, `RigidBody` and `Physics`.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void NoteStale(Collider& collider) { _stale.push_back(collider); }
    void Drop(Collider& collider);

    /// Bullet's world with every change so far brought in.
    btCollisionWorld& Refreshed();
    std::vector<Ref<Collider>> Overlapping(const btConvexShape& shape, const Vec3& center, LayerMask layers);

    /// The solids that belong to no body, oldest first.
    std::vector<Ref<Collider>> Scenery();
    /// Changes whenever one of them comes, goes or moves.
    uint64_t SceneryVersion();

    void Run(Phase phase) override;

private:
    struct Bullet;

    void Refresh(Collider& collider);
    void StepBodies();
    void FindTriggerPairs();
    void ShowBodies(float share);

    std::unique_ptr<Bullet> _bullet;
    std::vector<Ref<Collider>> _stale, _untested;
    std::vector<Collider*> _dynamic; ///< `Drop` takes them out.
    ContactPairs _triggers, _collisions;
    uint64_t _sceneryVersion = 0;
    uint64_t _triggersVersion = 0; ///< Changes whenever a trigger comes, goes or moves its bounds in the broadphase.
    uint32_t _lastId = 0;
};

} // namespace Engine
