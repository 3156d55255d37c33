#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// An upright rectangle between two corners.
struct Area {
    /// For `At`, in order round the rectangle.
    static constexpr Vec2 kCorners[]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    Vec2 min{};
    Vec2 max{};

    bool operator==(const Area&) const = default;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 share) const { return min + share * Size(); }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Area Grown(float margin) const { return {min - margin, max + margin}; }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Area& other) const { return !Within(other).Empty(); }
};

} // namespace Engine
