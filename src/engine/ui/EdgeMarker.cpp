#include "engine/ui/EdgeMarker.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr float kGlideRate = 18;          ///< Per second.
constexpr float kSlideStep = 4;           ///< Between two spots that are tried along the edge.
constexpr float kMostSlideOffBoxes = 400; ///< Along the edge, from the spot that its object lies towards.
constexpr float kClearance = 6;           ///< Left free round a rectangle on the screen, so that no marker touches it.

/// All that is enabled, in that order.
struct ScreenEdge {
    std::vector<Ref<EdgeMarker>> markers;
    std::vector<Ref<MarkerObstacle>> obstacles;
    /// Markers place themselves after the frame's updates, among obstacles that no longer move, so what the obstacles
    /// take is the same for every marker of a frame. The first to find it in this frame lends it to the others: the
    /// first `obstacleAreas` of its taken areas are the obstacles'.
    Ref<EdgeMarker> obstaclesFoundBy;
    int64_t foundInFrame = -1;
    size_t obstacleAreas = 0;
};

ScreenEdge& Edge() {
    return Runtime::Get<ScreenEdge>();
}

/// The point of the rectangle's outline that lies `length` round it from its lower left corner, anticlockwise.
Vec2 AlongOutline(const Area& area, float length) {
    const Vec2 size = area.Size();
    length = std::fmod(std::fmod(length, 2 * (size.x + size.y)) + 2 * (size.x + size.y), 2 * (size.x + size.y));
    if (length < size.x) return {area.min.x + length, area.min.y};
    if ((length -= size.x) < size.y) return {area.max.x, area.min.y + length};
    if ((length -= size.y) < size.x) return {area.max.x - length, area.max.y};
    return {area.min.x, area.max.y - (length - size.x)};
}

/// How far round the outline the point on it that is nearest to `point` lies, as `AlongOutline` counts.
float LengthAlong(const Area& area, Vec2 point) {
    const Vec2 size = area.Size();
    const Vec2 inside = glm::clamp(point, area.min, area.max) - area.min;
    const float toEdge[]{std::abs(point.y - area.min.y), std::abs(point.x - area.max.x), std::abs(point.y - area.max.y),
                         std::abs(point.x - area.min.x)};
    switch (std::ranges::min_element(toEdge) - std::begin(toEdge)) {
        case 0: return inside.x;
        case 1: return size.x + inside.y;
        case 2: return 2 * size.x + size.y - inside.x;
        default: return 2 * (size.x + size.y) - inside.y;
    }
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    const float share = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0;
    return glm::distance(point, from + share * along);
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
    Edge().obstaclesFoundBy = nullptr;
}

void MarkerObstacle::OnDisabled() {
    std::erase(Edge().obstacles, Ref<MarkerObstacle>(this));
    Edge().obstaclesFoundBy = nullptr;
}

bool CoversAMarkerObstacle(const Area& pixels) {
    return std::ranges::any_of(Edge().obstacles, [&](const Ref<MarkerObstacle>& obstacle) {
        const Object& object = obstacle->Self();
        if (object.Find<LineRenderer>()) return false;
        const std::optional<Area> rect = UiSystem::ScreenRectOf(object);
        return rect && rect->Overlaps(pixels);
    });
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

Area EdgeMarker::Room() const {
    const Area screen = UiSystem::ScreenArea();
    return {{screen.min.x + margins.x, screen.min.y + margins.w}, {screen.max.x - margins.z, screen.max.y - margins.y}};
}

Vec2 EdgeMarker::SpotTowards(Vec2 direction) const {
    const Area room = Room();
    const Vec2 reach{direction.x < 0 ? -room.min.x : room.max.x, direction.y < 0 ? -room.min.y : room.max.y};
    const Vec2 excess = glm::abs(direction) / reach;
    return direction / std::max(excess.x, excess.y);
}

Vec2 EdgeMarker::FreeSpotTowards(Vec2 direction) {
    FindTakenAreas();
    const Area room = Room();
    const Vec2 straight = SpotTowards(direction);
    const float start = LengthAlong(room, straight);
    const float outline = 2 * (room.Size().x + room.Size().y);
    const auto freeSpot = [&](float mostSlide, bool offBoxes, bool offLines) -> std::optional<Vec2> {
        for (float slide = 0; slide <= mostSlide; slide += kSlideStep) {
            for (const float length : {start + slide, start - slide}) {
                const Vec2 spot = slide == 0 ? straight : AlongOutline(room, length);
                const auto isInTheWay = [&](const Area& area) { return area.Grown(radius).Contains(spot); };
                if (std::ranges::none_of(_taken, isInTheWay) &&
                    (!offBoxes || std::ranges::none_of(_coveredByBoxes, isInTheWay)) &&
                    (!offLines || !IsOnALine(spot))) {
                    return spot;
                }
            }
        }
        return std::nullopt;
    };
    // What a box in the world covers is given up before the marker slides far from where its object is, and the line
    // before the rectangles on the screen.
    if (const auto spot = freeSpot(kMostSlideOffBoxes, true, true)) return *spot;
    if (const auto spot = freeSpot(outline / 2, false, true)) return *spot;
    return freeSpot(outline / 2, false, false).value_or(straight);
}

bool EdgeMarker::IsOnALine(Vec2 spot) const {
    return std::ranges::any_of(_lines, [&](const Segment& segment) {
        return DistanceToSegment(spot, segment.from, segment.to) < radius + segment.reach;
    });
}

void EdgeMarker::AddLine(const Camera& camera, const LineRenderer& line) {
    const auto onScreen = [&](const Vec3& point) -> std::optional<Vec2> {
        const Vec3 screen = camera.WorldToScreen(point);
        if (screen.z <= 0) return std::nullopt;
        return Vec2(UiSystem::FromPixel(Vec2(screen)));
    };
    for (size_t i = 1; i < line.points.size(); ++i) {
        const auto from = onScreen(line.points[i - 1]), to = onScreen(line.points[i]);
        const auto side = onScreen(line.points[i - 1] + Vec3(line.width / 2, 0, 0));
        if (from && to && side) _lines.push_back({*from, *to, glm::distance(*from, *side)});
    }
}

void EdgeMarker::FindTakenAreas() {
    ScreenEdge& edge = Edge();
    if (const EdgeMarker* found = edge.obstaclesFoundBy.Get();
        found && found != this && edge.foundInFrame == Time::FrameCount()) {
        _taken.assign(found->_taken.begin(), found->_taken.begin() + ptrdiff_t(edge.obstacleAreas));
        _coveredByBoxes = found->_coveredByBoxes;
        _lines = found->_lines;
    } else {
        FindWhatObstaclesTake();
        edge.obstaclesFoundBy = this;
        edge.foundInFrame = Time::FrameCount();
        edge.obstacleAreas = _taken.size();
    }
    for (const Ref<EdgeMarker>& other : edge.markers) {
        if (&*other == this) break;
        if (other->Marker()) _taken.push_back(Area{other->_spot, other->_spot}.Grown(other->radius));
    }
}

void EdgeMarker::FindWhatObstaclesTake() {
    _taken.clear();
    _coveredByBoxes.clear();
    const auto camera = Camera::Main();
    const auto fromPixels = [](const Area& pixels) {
        return Area{UiSystem::FromPixel(pixels.At({0, 1})), UiSystem::FromPixel(pixels.At({1, 0}))};
    };
    _lines.clear();
    for (const Ref<MarkerObstacle>& obstacle : Edge().obstacles) {
        const Object& object = obstacle->Self();
        if (const auto line = object.Find<LineRenderer>(); line && camera) {
            AddLine(*camera, *line);
        } else if (const std::optional<Area> pixels = UiSystem::ScreenRectOf(object)) {
            _taken.push_back(fromPixels(*pixels).Grown(kClearance));
        } else if (!obstacle->box.Empty() && camera) {
            const std::optional<Area> covered = PixelsOf(*camera, obstacle->box.Transformed(object.WorldMatrix()));
            if (covered) _coveredByBoxes.push_back(fromPixels(*covered));
        }
    }
}

} // namespace Engine
