/*
 * Mirrors running colliders into a Bullet world, steps the bodies there and reports contacts to
 * listeners. Changed colliders wait in `_stale` until `Refreshed` brings them in, which queries
 * and steps do first; this also queues them in `_untested` for the next search for trigger pairs.
 * The physics phase steps, searches and then reports, in that order, while the first frame phase
 * only places objects between the last two steps. Two version counters tell users of scenery and
 * trigger lists when those have changed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

using Role = ColliderProxy::Role;

// Bullet also keeps contact points of shapes that are slightly apart. A gap of 0.01 or an overlap
// counts as touching, a gap of 0.03 does not.
constexpr float kTouching = 0.02f;
constexpr int kPooledContacts = 128;
constexpr float kRecoveredShare = 0.8f; ///< Of an overlap, each step; Bullet's own share lets a body sink into walls.

// The order of the tests matters: a trigger or walker is a ghost even when it belongs to a body. A
// body that is not kinematic gets at most one dynamic collider, the one found on its own object;
// its others are ghosts.
Role RoleOf(const Collider& collider, const RigidBody* body) {
    if (collider.IsTrigger() || collider.GetLayer() == Layer::Walker) return Role::Ghost;
    if (!body) return Role::Scenery;
    if (body->IsKinematic()) return Role::Mover;
    return body->Self().Find<Collider>().Get() == &collider ? Role::Dynamic : Role::Ghost;
}

// Bullet sets aside far larger pools by default. When these run out it allocates from the heap, so
// the number is no upper limit on contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

bool Touches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() < kTouching) return true;
    }
    return false;
}

} // namespace

// The world keeps pointers to the other members, so it must be declared last: it is then built
// after them and destroyed before them.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<Bullet>()) {
    // A step then recomputes the bounds of active objects only, not of every collider.
    _bullet->world.setForceUpdateAllAabbs(false);
    _bullet->world.getSolverInfo().m_erp2 = kRecoveredShare;
    // Pushing a body out of a wall must never give it speed.
    _bullet->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

// Defined here because `Bullet` is incomplete in the header, and `unique_ptr` needs the full type
// to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// Does nothing for a collider without a proxy, so it may be called twice. The counters come first
// because the role and trigger flag are read from the proxy that is about to go.
void PhysicsWorld::Drop(Collider& collider) {
    if (!collider._proxy) return;
    if (collider._proxy->GetRole() == Role::Scenery) ++_sceneryVersion;
    if (collider._proxy->isTrigger) ++_triggersVersion;
    // `_dynamic` holds raw pointers, so a collider has to leave it before it dies.
    if (std::erase(_dynamic, &collider) && collider._body) collider._body->_simulated = false;
    collider._proxy.reset();
}

btCollisionWorld& PhysicsWorld::Refreshed() {
    for (const Ref<Collider>& collider : _stale) {
        // A collider may have been destroyed since it was noted.
        if (collider) Refresh(*collider);
    }
    _stale.clear();
    return _bullet->world;
}

void PhysicsWorld::Refresh(Collider& collider) {
    collider._stale = false;
    if (!collider.IsRunning()) return;
    // Zero means that no id was given yet. An id is kept for good, so sorting by it gives the
    // order in which colliders first came in.
    if (collider._id == 0) collider._id = ++_lastId;
    // The flag keeps a collider in the list only once, however often it is refreshed before the
    // next search.
    if (!std::exchange(collider._untested, true)) _untested.push_back(collider);

    const OrientedBox box = collider.WorldBox();
    const Role role = RoleOf(collider, collider._body.Get());
    // Stays true for a new proxy, so that a trigger which has just come in raises the version
    // below.
    bool boundsChanged = true;
    if (collider._proxy && collider._proxy->Fits(box, role)) {
        boundsChanged = collider._proxy->MoveTo(box);
    } else {
        // Takes the old proxy out under its old role, so scenery that becomes something else still
        // raises the scenery version.
        Drop(collider);
        collider._proxy = std::make_unique<ColliderProxy>(_bullet->world, collider, box, role);
        if (role == Role::Dynamic) _dynamic.push_back(&collider);
    }
    // The proxy remembers the flag from the last refresh, so a collider that stops being a trigger
    // is noticed too.
    const bool wasTrigger = std::exchange(collider._proxy->isTrigger, collider._isTrigger);
    if (wasTrigger != collider._isTrigger || (collider._isTrigger && boundsChanged)) ++_triggersVersion;
    if (role == Role::Scenery) ++_sceneryVersion;
    if (role == Role::Dynamic) collider._body->_simulated = true;
}

std::vector<Ref<Collider>> PhysicsWorld::Overlapping(const btConvexShape& shape, const Vec3& center, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    const btTransform pose = ToBullet(center, kNoRotation);
    ForEachNear(Refreshed(), shape, pose, [&](Collider& collider) {
        // The broadphase only offers candidates whose bounds are near; the exact shape test
        // decides.
        if (layers.Has(collider._layer) && collider._proxy->Overlaps(shape, pose)) found.push_back(collider);
    });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->_id; });
    return found;
}

std::vector<Ref<Collider>> PhysicsWorld::Scenery() {
    std::vector<Ref<Collider>> scenery;
    const btCollisionObjectArray& objects = Refreshed().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        Collider& collider = ColliderOf(*objects[i]);
        if (collider._proxy->GetRole() == Role::Scenery) scenery.push_back(collider);
    }
    std::ranges::sort(scenery, {}, [](const Ref<Collider>& collider) { return collider->_id; });
    return scenery;
}

uint64_t PhysicsWorld::SceneryVersion() {
    // Without this, a move made earlier in the frame would not be counted yet.
    Refreshed();
    return _sceneryVersion;
}

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::Physics) {
        StepBodies();
        FindTriggerPairs();
        _triggers.Report(&ContactListener::OnTriggerExit, &ContactListener::OnTriggerEnter,
                         &ContactListener::OnTriggerStay);
        _collisions.Report(nullptr, &ContactListener::OnCollisionEnter, nullptr);
    } else if (phase == Phase::FirstFrame) {
        const Clock& clock = Runtime::Get<Clock>();
        // The share of a step that has passed since the last one. A quarter of a step later it is
        // 0.25, and bodies appear a quarter of the way from the step before to the last.
        ShowBodies(float(clock.now - clock.fixedNow) / Time::kFixedStep);
    }
}

void PhysicsWorld::StepBodies() {
    // Must come before the test for emptiness, since a refresh can add to `_dynamic`.
    Refreshed();
    if (_dynamic.empty()) {
        // A step would also tidy the broadphase's trees, which moving walkers keep reshaping; without one they decay.
        _bullet->broadphase.calculateOverlappingPairs(&_bullet->dispatcher);
        return;
    }
    for (Collider* collider : _dynamic) {
        // Velocity, mass and the like are plain fields whose writes mark nothing stale, so each
        // body is loaded afresh for every step.
        collider->_proxy->Load(*collider->_body, collider->_center * collider->Self().WorldScale());
    }
    // With zero substeps Bullet advances by exactly the time given and interpolates nothing
    // itself.
    _bullet->world.stepSimulation(Time::kFixedStep, 0);
    for (Collider* collider : _dynamic) collider->_proxy->Store(*collider->_body);

    for (int i = 0; i < _bullet->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_bullet->dispatcher.getManifoldByIndexInternal(i);
        if (Touches(manifold)) _collisions.Add(ColliderOf(*manifold.getBody0()), ColliderOf(*manifold.getBody1()));
    }
    // A long frame has several steps, and a volume crossed in one of them must not be missed.
    for (Collider* collider : _dynamic) {
        const RigidBody& body = *collider->_body;
        const bool moved = body._lastStep.position != body._stepBefore.position;
        if (moved && !std::exchange(collider->_untested, true)) _untested.push_back(collider);
    }
}

void PhysicsWorld::FindTriggerPairs() {
    // Only queued colliders are tested below, so a pair of two others depends on what is kept
    // here.
    _triggers.KeepUnchanged();
    for (const Ref<Collider>& changed : _untested) {
        if (!changed) continue;
        Collider& one = *changed;
        // Cleared before testing, so that a pair of queued colliders is tested once: with A before
        // B, A skips B, which is still untested, and B then finds A.
        one._untested = false;
        if (!one._proxy) continue;
        ColliderProxy& proxy = *one._proxy;
        const auto test = [&](Collider& other) {
            // Equal bodies are either one body or none at all. An untested collider finds the pair in its own turn.
            if (!(one._isTrigger || other._isTrigger) || one._body == other._body || other._untested) return;
            if (other._proxy->Overlaps(proxy.Shape(), proxy.Pose())) _triggers.Add(one, other);
        };
        // Most that move are walkers, which only triggers can pair with, and those seldom move. Only a ghost's bounds
        // in the broadphase stay put while it moves a little.
        if (one._isTrigger || proxy.GetRole() != Role::Ghost) {
            ForEachNear(_bullet->world, proxy.Shape(), proxy.Pose(), test);
        } else {
            btVector3 min, max, otherMin, otherMax;
            proxy.GetBounds(min, max);
            for (const Ref<Collider>& trigger : proxy.NearTriggers(_triggersVersion)) {
                if (!trigger || !trigger->_proxy) continue;
                // Shapes that meet have bounds that meet, and this test is far cheaper than theirs.
                trigger->_proxy->GetBounds(otherMin, otherMax);
                if (TestAabbAgainstAabb2(min, max, otherMin, otherMax)) test(*trigger);
            }
        }
    }
    _untested.clear();
}

void PhysicsWorld::ShowBodies(float share) {
    for (Collider* collider : _dynamic) {
        // `SetKinematic` clears `_simulated` at once, but the collider stays in `_dynamic` until
        // the next refresh. Without this test, such a body would still be moved here.
        if (collider->_body && collider->_body->_simulated) collider->_body->Show(share);
    }
}

} // namespace Engine
