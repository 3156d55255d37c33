#include "engine/ui/EdgeMarker.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr float kGlideRate = 18; ///< Per second.

/// All that is enabled, in that order.
struct ScreenEdge {
    std::vector<Ref<EdgeMarker>> markers;
    std::vector<Ref<MarkerObstacle>> obstacles;
};

ScreenEdge& Edge() {
    return Runtime::Get<ScreenEdge>();
}

Vec2 Turned(Vec2 direction, int degrees) {
    const float angle = glm::radians(float(degrees));
    return std::cos(angle) * direction + std::sin(angle) * Vec2(-direction.y, direction.x);
}

} // namespace

void MarkerObstacle::OnEnabled() {
    Edge().obstacles.emplace_back(this);
}

void MarkerObstacle::OnDisabled() {
    std::erase(Edge().obstacles, Ref<MarkerObstacle>(this));
}

void EdgeMarker::OnEnabled() {
    Edge().markers.emplace_back(this);
}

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
    std::erase(Edge().markers, Ref<EdgeMarker>(this));
    if (_marker) _marker->Hide().Parent()->Destroy();
    _marker = nullptr;
}

void EdgeMarker::Show(Vec2 direction) {
    const bool wasShown = bool(Marker());
    if (!_marker) {
        Instantiate({"edge marker", [this](Object& root) {
                         AddScreenCanvas(root, sortingOrder);
                         root.Add<CanvasGroup>().blocksPointer = false;
                         _marker = AddRect(root, "marker", Place::Sized(0, 0)).Self();
                         buildMarker(*_marker);
                     }});
    }
    if (direction == Vec2(0)) direction = {0, -1};
    _spot = FreeSpotTowards(direction);
    const float share = wasShown ? 1 - std::exp(-kGlideRate * Time::RealDelta()) : 1;
    _marker->SetLocalPosition(glm::mix(_marker->LocalPosition(), Vec3(_spot, 0), share)).Show();
    if (const auto pointer = _marker->FindChild("pointer")) {
        pointer->SetLocalEuler({0, 0, glm::degrees(std::atan2(-direction.x, direction.y))});
    }
}

Vec2 EdgeMarker::SpotTowards(Vec2 direction) const {
    const Area screen = UiSystem::ScreenArea();
    const Vec2 room{screen.max.x - (direction.x < 0 ? margins.x : margins.z),
                    screen.max.y - (direction.y < 0 ? margins.w : margins.y)};
    const Vec2 excess = glm::abs(direction) / room;
    return direction / std::max(excess.x, excess.y);
}

Vec2 EdgeMarker::FreeSpotTowards(Vec2 direction) {
    const std::vector<Area>& taken = TakenAreas();
    for (int degrees = 0; degrees < 180; ++degrees) {
        for (const int turn : {degrees, -degrees}) {
            const Vec2 spot = SpotTowards(Turned(direction, turn));
            const auto isInTheWay = [&](const Area& area) { return area.Grown(radius).Contains(spot); };
            if (std::ranges::none_of(taken, isInTheWay)) return spot;
        }
    }
    return SpotTowards(direction);
}

const std::vector<Area>& EdgeMarker::TakenAreas() {
    _taken.clear();
    for (const Ref<MarkerObstacle>& obstacle : Edge().obstacles) {
        const std::optional<Area> pixels = UiSystem::ScreenRectOf(obstacle->Self());
        if (!pixels) continue;
        _taken.push_back({UiSystem::FromPixel(pixels->At({0, 1})), UiSystem::FromPixel(pixels->At({1, 0}))});
    }
    for (const Ref<EdgeMarker>& other : Edge().markers) {
        if (&*other == this) break;
        if (other->Marker()) _taken.push_back(Area{other->_spot, other->_spot}.Grown(other->radius));
    }
    return _taken;
}

} // namespace Engine
