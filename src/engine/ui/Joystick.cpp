/*
 * Turns a finger's distance from where it landed into a direction, and moves the ring and knob
 * along.
 */
#include "engine/ui/Joystick.h"

namespace Engine {

void Joystick::OnPress(Vec2 point) {
    _center = point;
    if (ring) ring->SetLocalPosition({point, 0}).Show();
    OnDrag(point);
}

void Joystick::OnDrag(Vec2 point) {
    const Vec2 pull = (point - _center) / reach;
    // A pull of 1.5 is cut to 1; shorter ones pass unchanged.
    _direction = pull / std::max(1.0f, glm::length(pull));
    if (knob) knob->SetLocalPosition({_direction * reach, 0});
}

void Joystick::OnRelease() {
    _direction = {};
    if (ring) ring->Hide();
}

} // namespace Engine
