#pragma once

#include <memory>

#include "engine/physics/Layer.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;
class ColliderProxy;
class RigidBody;

/// Implemented by a component that wants to hear of the contacts of the colliders on its own object. It hears of them
/// also while it is disabled.
///
/// Two colliders meet as a trigger pair when at least one is a trigger and at least one belongs to a `RigidBody`, so
/// zones never hear of scenery or of each other. When either is hidden, disabled or destroyed the pair ends without an
/// exit, and it enters anew when it is back. Within a physics step all exits come first, then the enters, then the
/// stays, each in the order in which the colliders first appeared.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every later physics step, also at rest.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A body that is not kinematic has run into a solid.
    virtual void OnCollisionEnter(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

/// A box in the world that need not lie along the axes.
struct OrientedBox {
    Vec3 center = kZero;
    Vec3 halfSize = kZero;
    Quat rotation = kNoRotation;

    Bounds Around() const;
    bool operator==(const OrientedBox&) const = default;
};

/// A shape that follows its object's pose and scale: a solid, or a trigger volume. One that keeps moving needs a
/// `RigidBody` on its object or above, or the walkable mesh is rebuilt under it all the way.
class Collider : public Component {
public:
    enum class Form { Box, Sphere, Capsule };

    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    Collider& SetTrigger(bool isTrigger);
    Layer GetLayer() const { return _layer; }
    Collider& SetLayer(Layer layer);

    Form GetForm() const { return _form; }
    /// The box that the shape fits in. Right at once after a move, also while hidden.
    OrientedBox WorldBox() const;
    Bounds WorldBounds() const { return WorldBox().Around(); }

protected:
    Collider(Form form, const Vec3& size, const Vec3& center);

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class ContactPairs;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override { Touch(); }
    void Touch();

    Form _form;
    Vec3 _size;
    Vec3 _center;
    Layer _layer = Layer::Default;
    bool _isTrigger = false;

    std::unique_ptr<ColliderProxy> _proxy; ///< Only while it runs.
    Ref<RigidBody> _body;
    Lifetime _presence; ///< Renewed whenever it stops running.
    uint32_t _id = 0;
    bool _stale = false;    ///< The proxy is out of date.
    bool _untested = false; ///< Its trigger pairs are out of date.
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vec3& size, const Vec3& center = kZero) : Collider(Form::Box, size, center) {}
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, const Vec3& center = kZero)
        : Collider(Form::Sphere, Vec3(2 * radius), center) {}
};

/// Stands along the object's Y axis. `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, const Vec3& center = kZero)
        : Collider(Form::Capsule, {2 * radius, height, 2 * radius}, center) {}
};

// The usual set-ups. Each box stands on the object's origin.

/// A volume that reports the bodies inside it.
Collider& AddTrigger(Object& object, const Vec3& size);
/// Furniture or a wall.
Collider& AddSolid(Object& object, const Vec3& size, Layer layer = Layer::Default);
/// A floor of that width and depth, with its top at the object's origin.
Collider& AddGround(Object& object, const Vec2& size);
/// The body of a figure that an agent or a tween moves: it sets off triggers and stops nobody.
Collider& AddWalkerBody(Object& object, float radius = 0.5f, float height = 3);

} // namespace Engine
