#include "engine/ui/WorldButton.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr float kReach = 500;

} // namespace

void WorldButton::OnUpdate() {
    if (Input::PointerPressed()) _pressed = IsUnderPointer();
    if (Input::PointerReleased() && std::exchange(_pressed, false) && IsUnderPointer()) onTap();
}

bool WorldButton::IsUnderPointer() const {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 pixel = Input::PointerPosition();
    if (!camera || UiSystem::Blocks(pixel)) return false;
    // Other colliders are looked through: most are invisible, and taller than what they stand for.
    const auto isOwn = [this](const Collider& collider) { return &collider.Self() == &Self(); };
    return Physics::Raycast(camera->ScreenRay(pixel), kReach, isOwn).has_value();
}

} // namespace Engine
