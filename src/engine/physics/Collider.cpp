/*
 * Turns a collider's form, size and pose into a box in the world and tells `PhysicsWorld` of
 * changes. Changed settings, moves and enabling all go through `Touch`, which reports once and
 * then keeps quiet while `_stale` is set. The functions at the end add colliders with the usual
 * settings.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

constexpr float kThinnest = 1e-3f; ///< What a size of zero counts as.
constexpr float kGroundThickness = 1;

} // namespace

// Half sizes of 2, 1 and 1, turned by 45 degrees about Y, reach 0.71 * 2 + 0.71 * 1, about 2.1,
// along X.
Bounds OrientedBox::Around() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    return {center - reach, center + reach};
}

Collider::Collider(Form form, const Vec3& size, const Vec3& center) : _form(form), _size(size), _center(center) {
    WatchPose();
}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Touch();
    return *this;
}

Collider& Collider::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) != layer) Touch();
    return *this;
}

OrientedBox Collider::WorldBox() const {
    Vec3 half = glm::max(glm::abs(_size * Self().WorldScale()) / 2.0f, kThinnest);
    const float radius = std::max(half.x, half.z);
    // The wider of X and Z is the radius, and a capsule is at least as tall as it is wide. Half
    // sizes of 1, 3 and 2 become 2, 3 and 2; a sphere then takes 3 all round.
    if (_form != Form::Box) half = {radius, std::max(half.y, radius), radius};
    if (_form == Form::Sphere) half = Vec3(half.y);
    return {Self().ToWorld(_center), half, Self().Rotation()};
}

void Collider::OnEnabled() {
    _body = Self().FindInParents<RigidBody>();
    Touch();
}

void Collider::OnDisabled() {
    _presence.Renew();
    Runtime::Get<PhysicsWorld>().Drop(*this);
}

void Collider::Touch() {
    // While not running it stays unmarked, so that `OnEnabled` can report it.
    if (IsRunning() && !std::exchange(_stale, true)) Runtime::Get<PhysicsWorld>().NoteStale(*this);
}

Collider& AddTrigger(Object& object, const Vec3& size) {
    return AddSolid(object, size).SetTrigger(true);
}

Collider& AddSolid(Object& object, const Vec3& size, Layer layer) {
    return object.Add<BoxCollider>(size, kUp * size.y / 2.0f).SetLayer(layer);
}

Collider& AddGround(Object& object, const Vec2& size) {
    return object.Add<BoxCollider>(Vec3(size.x, kGroundThickness, size.y), -kUp * kGroundThickness / 2.0f)
        .SetLayer(Layer::Ground);
}

Collider& AddWalkerBody(Object& object, float radius, float height) {
    object.Add<RigidBody>().SetKinematic(true);
    return object.Add<CapsuleCollider>(radius, height, kUp * height / 2.0f).SetLayer(Layer::Walker);
}

} // namespace Engine
