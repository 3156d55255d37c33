#include "engine/ui/EdgeMarker.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr float kGlideRate = 18;      ///< Per second.
constexpr int kMostTurnOffBoxes = 40; ///< Degrees.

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

/// The pixels that a box covers, unless part of it lies behind the camera.
std::optional<Area> PixelsOf(const Camera& camera, const Bounds& box) {
    Area pixels{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 share{corner & 1, corner >> 1 & 1, corner >> 2 & 1};
        const Vec3 screen = camera.WorldToScreen(glm::mix(box.min, box.max, share));
        if (screen.z <= 0) return std::nullopt;
        pixels.min = glm::min(pixels.min, Vec2(screen));
        pixels.max = glm::max(pixels.max, Vec2(screen));
    }
    return pixels;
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
    FindTakenAreas();
    const auto freeSpot = [&](int mostDegrees, bool offBoxes) -> std::optional<Vec2> {
        for (int degrees = 0; degrees < mostDegrees; ++degrees) {
            for (const int turn : {degrees, -degrees}) {
                const Vec2 spot = SpotTowards(Turned(direction, turn));
                const auto isInTheWay = [&](const Area& area) { return area.Grown(radius).Contains(spot); };
                if (std::ranges::none_of(_taken, isInTheWay) &&
                    (!offBoxes || std::ranges::none_of(_coveredByBoxes, isInTheWay))) {
                    return spot;
                }
            }
        }
        return std::nullopt;
    };
    // What a box in the world covers is given up before the marker strays far from where its object is.
    if (const auto spot = freeSpot(kMostTurnOffBoxes, true)) return *spot;
    return freeSpot(180, false).value_or(SpotTowards(direction));
}

void EdgeMarker::FindTakenAreas() {
    _taken.clear();
    _coveredByBoxes.clear();
    const auto camera = Camera::Main();
    const auto fromPixels = [](const Area& pixels) {
        return Area{UiSystem::FromPixel(pixels.At({0, 1})), UiSystem::FromPixel(pixels.At({1, 0}))};
    };
    for (const Ref<MarkerObstacle>& obstacle : Edge().obstacles) {
        const Object& object = obstacle->Self();
        if (const std::optional<Area> pixels = UiSystem::ScreenRectOf(object)) {
            _taken.push_back(fromPixels(*pixels));
        } else if (!obstacle->box.Empty() && camera) {
            const std::optional<Area> covered = PixelsOf(*camera, obstacle->box.Transformed(object.WorldMatrix()));
            if (covered) _coveredByBoxes.push_back(fromPixels(*covered));
        }
    }
    for (const Ref<EdgeMarker>& other : Edge().markers) {
        if (&*other == this) break;
        if (other->Marker()) _taken.push_back(Area{other->_spot, other->_spot}.Grown(other->radius));
    }
}

} // namespace Engine
