/*
 * Mirrors one collider as a Bullet rigid body whose role fixes what it can collide with. `MoveTo`
 * follows the collider's pose, `NearTriggers` gathers candidates by their bounds and `Overlaps`
 * tests exact shapes. For a simulated body, `Load` writes its state before a physics step and
 * `Store` reads the outcome back, both using the same `_center`.
 */
#include "engine/physics/ColliderProxy.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
// Bullet takes a mass of zero for an immovable object, and `Load` divides by the mass.
constexpr float kLightest = 1e-4f;
constexpr float kSweptShare = 0.8f; ///< Of the thinnest half size: the core that is swept in a fast step.
constexpr float kUnmoved = 1e-5f;   ///< Less is rounding, which must not wake everything that watches the body.

// Bit flags. Two objects collide only if each one's mask holds the other's group, so still objects
// ignore each other and a ghost's empty mask matches nothing.
constexpr int kStillGroup = 1, kDynamicGroup = 2;
/// How far a ghost's bounds in the broadphase reach beyond its shape. A walker moves a little every frame, and while
/// its bounds still hold it the broadphase is left alone; every query tests the exact shape afterwards.
constexpr float kGhostReach = 0.5f;

std::unique_ptr<btConvexShape> MakeShape(Collider::Form form, const Vec3& half) {
    if (form == Collider::Form::Box) return std::make_unique<btBoxShape>(ToBullet(half));
    if (half.y <= half.x) return std::make_unique<btSphereShape>(half.x);
    // Bullet's capsule height leaves out the caps: a radius of 0.5 and a half height of 1.5 give
    // 2.
    return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
}

bool Holds(const btBroadphaseProxy& proxy, const btVector3& min, const btVector3& max) {
    for (int axis = 0; axis < 3; ++axis) {
        if (min[axis] < proxy.m_aabbMin[axis] || max[axis] > proxy.m_aabbMax[axis]) return false;
    }
    return true;
}

Vec3 Freedom(const glm::bvec3& frozen) {
    return Vec3(glm::not_(frozen));
}

} // namespace

// The mass of 1 only makes Bullet treat the object as movable; `Load` sets the real one. The user
// pointer must be set before the object enters the world, because `ColliderOf` reads it from
// there.
ColliderProxy::ColliderProxy(btDynamicsWorld& world, Collider& collider, const OrientedBox& box, Role role)
    : _world(world),
      _role(role),
      _halfSize(box.halfSize),
      _shape(MakeShape(collider.GetForm(), box.halfSize)),
      _object(role == Role::Dynamic ? 1 : 0, nullptr, _shape.get()) {
    _object.setUserPointer(&collider);
    _object.setWorldTransform(ToBullet(box.center, box.rotation));
    // Frictions multiply, so the moving body's own decides.
    _object.setFriction(1);
    if (role != Role::Dynamic) {
        world.addRigidBody(&_object, kStillGroup, role == Role::Ghost ? 0 : kDynamicGroup);
        return;
    }
    // Half sizes of 0.5, 1.5 and 0.5 give 0.4: a step that moves the body farther than that is
    // swept, so that it cannot pass through a thin wall.
    const float core = kSweptShare * std::min({_halfSize.x, _halfSize.y, _halfSize.z});
    _object.setCcdMotionThreshold(core);
    _object.setCcdSweptSphereRadius(core);
    // Asleep, it would ignore the velocities that `Load` sets.
    _object.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&_object, kDynamicGroup, kStillGroup | kDynamicGroup);
}

ColliderProxy::~ColliderProxy() {
    // The world holds a plain pointer to the object, so it must outlive the proxy.
    _world.removeRigidBody(&_object);
}

bool ColliderProxy::MoveTo(const OrientedBox& box) {
    _object.setCenterOfMassTransform(ToBullet(box.center, box.rotation));
    if (_role != Role::Ghost) {
        _nearTriggersVersion.reset();
        _world.updateSingleAabb(&_object);
        return true;
    }
    btVector3 min, max;
    _shape->getAabb(_object.getWorldTransform(), min, max);
    btBroadphaseProxy& proxy = *_object.getBroadphaseHandle();
    // The broadphase has not changed, so the gathered triggers stay valid too.
    if (Holds(proxy, min, max)) return false;
    const btVector3 reach(kGhostReach, kGhostReach, kGhostReach);
    _world.getBroadphase()->setAabb(&proxy, min - reach, max + reach, _world.getDispatcher());
    _nearTriggersVersion.reset();
    return true;
}

const std::vector<Ref<Collider>>& ColliderProxy::NearTriggers(uint64_t triggersVersion) {
    // Stores the new version and compares the old one in one go. After a reset there is none,
    // which equals no version, so the triggers are gathered again.
    if (std::exchange(_nearTriggersVersion, triggersVersion) == triggersVersion) return _nearTriggers;
    _nearTriggers.clear();
    struct Gatherer final : btBroadphaseAabbCallback {
        explicit Gatherer(std::vector<Ref<Collider>>& found) : found(found) {}
        bool process(const btBroadphaseProxy* proxy) override {
            Collider& collider = ColliderOf(*proxy);
            if (collider.IsTrigger()) found.push_back(collider);
            return true;
        }
        std::vector<Ref<Collider>>& found;
    } gatherer(_nearTriggers);
    const btBroadphaseProxy& bounds = *_object.getBroadphaseHandle();
    _world.getBroadphase()->aabbTest(bounds.m_aabbMin, bounds.m_aabbMax, gatherer);
    return _nearTriggers;
}

bool ColliderProxy::Overlaps(const btConvexShape& shape, const btTransform& pose) const {
    // The distance is between the shapes' cores, which their margins round out.
    btGjkEpaSolver2::sResults result;
    // `Distance` returns false when the cores themselves intersect. Otherwise balls of radius 0.5
    // and 1 whose centres are 1.4 apart overlap, as 1.4 is less than 1.5; merely touching does not
    // count.
    return !btGjkEpaSolver2::Distance(_shape.get(), Pose(), &shape, pose, {1, 0, 0}, result) ||
           result.distance < _shape->getMargin() + shape.getMargin();
}

void ColliderProxy::Load(RigidBody& body, const Vec3& center) {
    _center = center;
    const float mass = std::max(body.mass, kLightest);
    btVector3 inertia;
    _shape->calculateLocalInertia(mass, inertia);
    _object.setMassProps(mass, inertia);
    _object.setFriction(body.friction);
    _object.setLinearFactor(ToBullet(Freedom(body.freezePosition)));
    _object.setAngularFactor(ToBullet(Freedom(body.freezeRotation)));
    // Gravity is already part of the velocity below, and Bullet would add it a second time.
    _object.setGravity(ToBullet(kZero));

    const Vec3 acceleration = body._force / mass + (body.useGravity ? kGravity : kZero);
    // Dividing slows the spin without ever reversing it, however strong the drag: a drag of 50
    // over a step of 0.02 seconds halves it.
    const Vec3 spin = body.angularVelocity / (1 + body.angularDrag * Time::kFixedStep);
    _object.setLinearVelocity(
        ToBullet((body.velocity + acceleration * Time::kFixedStep) * Freedom(body.freezePosition)));
    _object.setAngularVelocity(
        ToBullet(MoveTowards(kZero, spin, body.maxAngularVelocity) * Freedom(body.freezeRotation)));
    // Bullet's origin is the collider's centre, not the body's, so the turned offset is added here
    // and taken off in `Store`.
    _object.setCenterOfMassTransform(ToBullet(body.Position() + body.Rotation() * center, body.Rotation()));
}

void ColliderProxy::Store(RigidBody& body) const {
    RigidBody::Pose pose = body._pose;
    // With all turning frozen the old rotation is kept exactly, free of rounding from Bullet.
    if (!glm::all(body.freezeRotation)) {
        const btQuaternion turned = Pose().getRotation();
        pose.rotation = Quat(turned.w(), turned.x(), turned.y(), turned.z());
    }
    // With the body at height 2 and the centre 1 above it, a Bullet height of 3.1 means a move of
    // 0.1. Frozen axes then drop their share.
    const Vec3 moved = FromBullet(Pose().getOrigin()) - pose.rotation * _center - pose.position;
    if (glm::length(moved) > kUnmoved) pose.position += moved * Freedom(body.freezePosition);
    body.velocity = FromBullet(_object.getLinearVelocity());
    body.angularVelocity = FromBullet(_object.getAngularVelocity());
    body.EndStep(pose);
}

} // namespace Engine
