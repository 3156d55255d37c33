#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// A stick that appears wherever a finger lands in its rectangle on no other graphic.
class Joystick final : public Control {
public:
    /// Right and up, no longer than 1. Zero at rest and while hidden.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

    float reach = 60; ///< How far the finger moves for a full deflection.
    Ref<Object> ring; ///< A child, shown under the finger.
    Ref<Object> knob; ///< A child of the ring.

private:
    Grip GetGrip() const override { return Grip::Background; }
    void OnEnabled() override { OnRelease(); }
    void OnDisabled() override { OnRelease(); }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease() override;

    Vec2 _center{};
    Vec2 _direction{};
};

} // namespace Engine
