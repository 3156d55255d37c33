/*
 * Holds the camera's arithmetic: the matrix for drawing, rays through the picture, and a placement
 * that fits given points. Spread ties the last two together.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace Engine {
namespace {

constexpr float kFramingMargin = 1.06f;

// Half the picture's extent at depth 1: 90 degrees and an aspect of 2 give (2, 1).
Vec2 Spread(float fieldOfView, float aspect) {
    return std::tan(glm::radians(fieldOfView) / 2) * Vec2(aspect, 1);
}

} // namespace

Mat4 View::ViewProjection() const {
    // Undoes the position first, then the rotation, whose conjugate is its inverse only at unit
    // length.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) *
           glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 View::Through(Vec2 point) const {
    return rotation * Vec3(point * Spread(fieldOfView, aspect), 1);
}

View View::Framing(std::span<const Vec3> points, Vec3 forward, float fieldOfView, float aspect) {
    View view{.rotation = LookRotation(forward), .fieldOfView = fieldOfView, .aspect = aspect};
    if (points.empty()) return view;

    // In the view's own axes, push the four sides of the frustum in until each touches a point.
    const Vec2 spread = Spread(fieldOfView, aspect) / kFramingMargin;
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    float nearest = low.x, farthest = high.x;
    for (const Vec3& point : points) {
        const Vec3 local = glm::conjugate(view.rotation) * point;
        low = glm::min(low, Vec2(local) + spread * local.z);
        high = glm::max(high, Vec2(local) - spread * local.z);
        nearest = std::min(nearest, local.z);
        farthest = std::max(farthest, local.z);
    }
    const Vec2 depths = (low - high) / (2.f * spread);
    // The axis that needs more distance decides. With a spread of 1, points at x = -1 and 1 and
    // depth 0 give low -1, high 1 and depth -1.
    const float depth = std::min(depths.x, depths.y);
    view.position = view.rotation * Vec3((low + high) / 2.f, depth);
    view.nearPlane = std::max((nearest - depth) / 2, 0.01f);
    view.farPlane = (farthest - depth) * 2 + 1;
    return view;
}

} // namespace Engine
