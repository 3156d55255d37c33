#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The uncoloured surface of one primitive, centred on the origin. Round solids stand along Y; flat shapes, tori
/// and outlines lie in XY and face +Z.
struct Shape {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
    };

    /// One segment cuts the edges off, two or more round them.
    static Shape Box(Vec3 size, float bevel = 0, int segments = 1);
    /// With six sides or fewer the sides are faceted.
    static Shape Cylinder(float topRadius, float bottomRadius, float height, int sides);
    /// `sweep` runs down from the top, in degrees: 90 gives a dome.
    static Shape Sphere(float radius, int sides, int rings, float sweep = 180);
    /// `length` is that of the straight middle.
    static Shape Capsule(float radius, float length, int sides);
    /// `sweep` runs from +X towards +Y, in degrees.
    static Shape Torus(float radius, float tube, int sides, float sweep = 360);
    /// With an inner radius it is a flat ring.
    static Shape Disc(float radius, int sides, float innerRadius = 0);
    static Shape Rectangle(Vec2 size, float cornerRadius = 0);
    /// Any polygon that does not cross itself; flat when `depth` is 0.
    static Shape Outline(std::span<const Vec2> points, float depth);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices; ///< Three for each triangle, clockwise seen from outside.
    bool flat = false;             ///< Has no thickness, and so casts no shadow.
};

} // namespace Engine
