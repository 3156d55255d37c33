#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// Where a picture is taken from, and through what lens.
struct View {
    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    Vec3 Forward() const { return rotation * kForward; }
    Mat4 ViewProjection() const;
    /// The direction through a point of the picture, given from (-1, -1) at the bottom left to (1, 1). It advances
    /// one unit in depth.
    Vec3 Through(Vec2 point) const;

    /// Looks along `forward` from just far enough to see all the points, with a small margin.
    static View Framing(std::span<const Vec3> points, Vec3 forward, float fieldOfView, float aspect);

    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    float fieldOfView = 60; ///< Degrees, top to bottom.
    float aspect = 1;       ///< Width over height.
    float nearPlane = 1;
    float farPlane = 250;
};

/// The sun and the sky.
struct Lighting {
    Vec3 toLight{-0.40f, 0.83f, -0.39f};
    Color color; ///< Multiplies all that is lit, the ambient light too.
    Color white; ///< The light colour that the eye has adapted to: under it, every colour looks as it was painted.
    bool shadows = true;
};

} // namespace Engine
