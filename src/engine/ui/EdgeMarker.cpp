#include "engine/ui/EdgeMarker.h"

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void EdgeMarker::OnLateUpdate() {
    const auto camera = Camera::Main();
    if (!camera) return;
    const Vec4 clip = camera->ViewProjection() * Vec4(Self().Position(), 1);
    if (std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w) {
        // Undivided, clip coordinates point the right way also for what is behind the camera.
        Show(Vec2(clip) * UiSystem::ScreenArea().Size());
    } else if (_marker) {
        _marker->Hide();
    }
}

void EdgeMarker::OnDisabled() {
    if (_marker) _marker->Hide().Parent()->Destroy();
    _marker = nullptr;
}

void EdgeMarker::Show(Vec2 direction) {
    if (!_marker) {
        Instantiate({"edge marker", [this](Object& root) {
                         AddScreenCanvas(root, sortingOrder);
                         root.Add<CanvasGroup>().blocksPointer = false;
                         _marker = AddRect(root, "marker", Place::Sized(0, 0)).Self();
                         buildMarker(*_marker);
                     }});
    }
    if (direction == Vec2(0)) direction = {0, -1};
    const Area screen = UiSystem::ScreenArea();
    const Vec2 room{screen.max.x - (direction.x < 0 ? margins.x : margins.z),
                    screen.max.y - (direction.y < 0 ? margins.w : margins.y)};
    const Vec2 excess = glm::abs(direction) / room;
    _marker->SetLocalPosition({direction / std::max(excess.x, excess.y), 0}).Show();
    if (const auto pointer = _marker->FindChild("pointer")) {
        pointer->SetLocalEuler({0, 0, glm::degrees(std::atan2(-direction.x, direction.y))});
    }
}

} // namespace Engine
