#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// Where a rectangle lies in its parent. Y is up; anchors and pivot run from 0 (left, bottom) to 1.
/// In the makers, `x` and `y` count inward from the named sides, and right or up on a centred axis.
struct Place {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{}; ///< Of the pivot, from the anchors.
    glm::vec2 size{};     ///< Added to the span between the anchors.

    /// For the children of a layout group, which decides where they go.
    static Place Sized(float width, float height) { return Center(0, 0, width, height); }

    static Place Center(float x, float y, float width, float height) {
        return Pinned({0.5f, 0.5f}, {x, y}, {width, height});
    }
    static Place Top(float x, float y, float width, float height) {
        return Pinned({0.5f, 1}, {x, -y}, {width, height});
    }
    static Place Bottom(float x, float y, float width, float height) {
        return Pinned({0.5f, 0}, {x, y}, {width, height});
    }
    static Place Left(float x, float y, float width, float height) {
        return Pinned({0, 0.5f}, {x, y}, {width, height});
    }
    static Place Right(float x, float y, float width, float height) {
        return Pinned({1, 0.5f}, {-x, y}, {width, height});
    }
    static Place TopLeft(float x, float y, float width, float height) {
        return Pinned({0, 1}, {x, -y}, {width, height});
    }
    static Place TopRight(float x, float y, float width, float height) {
        return Pinned({1, 1}, {-x, -y}, {width, height});
    }
    static Place BottomLeft(float x, float y, float width, float height) {
        return Pinned({0, 0}, {x, y}, {width, height});
    }
    static Place BottomRight(float x, float y, float width, float height) {
        return Pinned({1, 0}, {-x, y}, {width, height});
    }

    /// The whole parent, less margins.
    static Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static Place Fill(float left, float top, float right, float bottom) {
        return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
    }

    /// As wide as the parent, less a margin on either side.
    static Place TopBand(float y, float height, float margin = 0) {
        return {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -y - height / 2}, {-2 * margin, height}};
    }
    static Place BottomBand(float y, float height, float margin = 0) {
        return {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, y + height / 2}, {-2 * margin, height}};
    }

    /// The same rectangle, turning, scaling and growing about another point than its centre.
    Place Pivot(float x, float y) const {
        const glm::vec2 moved{x, y};
        return {anchorMin, anchorMax, moved, position + (moved - pivot) * size, size};
    }

private:
    static Place Pinned(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
        return {anchor, anchor, {0.5f, 0.5f}, offset + (0.5f - anchor) * size, size};
    }
};

} // namespace Engine
