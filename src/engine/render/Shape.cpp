/*
 * Builds the triangles of simple solids and flat shapes on the CPU. The public builders describe a
 * surface to the generators above them: a grid, a profile turned about Y, or a polygon clipped
 * into ears. The corners then pass through AddTriangle, which settles the winding and drops empty
 * triangles, and Weld, which shares equal vertices. Builders may therefore give corners in either
 * direction and let poles collapse, but their normals must be right, since winding and sharing
 * both depend on them.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr int kMostFacetedSides = 6;
constexpr int kTubeSides = 5;
// Bands in each rounded end; the straight middle adds one, so 2 gives five in all.
constexpr int kCapsuleRings = 2;
constexpr int kCornerSteps = 5;
// A distance when vertices are compared, but a ratio when AddTriangle weighs an area against the
// sides.
constexpr float kSameVertex = 1e-5f;

using Vertex = Shape::Vertex;

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Finds an equal vertex or appends this one, searching from the back, where neighbours were just
// added. Corners that share a place but not a normal stay apart, which keeps hard edges hard.
uint32_t Weld(Shape& shape, const Vertex& vertex) {
    const auto same = std::find_if(shape.vertices.rbegin(), shape.vertices.rend(), [&](const Vertex& other) {
        // Most are told apart by one coordinate, which is quicker to look at; the sum is never less.
        if (std::abs(other.position.x - vertex.position.x) >= kSameVertex) return false;
        const Vec3 apart = glm::abs(other.position - vertex.position) + glm::abs(other.normal - vertex.normal);
        return apart.x + apart.y + apart.z < kSameVertex;
    });
    // With 10 vertices and a match on the last, the difference is 10, and the index 9.
    if (same != shape.vertices.rend()) return uint32_t(shape.vertices.rend() - same - 1);
    shape.vertices.push_back(vertex);
    return uint32_t(shape.vertices.size() - 1);
}

/// Winds the triangle to agree with its normals, and leaves out one that has no area (at a pole or a tip).
void AddTriangle(Shape& shape, const Vertex& a, Vertex b, Vertex c) {
    const Vec3 ab = b.position - a.position, ac = c.position - a.position;
    const Vec3 facing = glm::cross(ab, ac);
    // Both sides grow with the square of the size, so small shapes keep their triangles. Equality
    // counts, so three coincident points (0 <= 0) are dropped too.
    if (glm::length(facing) <= kSameVertex * std::max(glm::dot(ab, ab), glm::dot(ac, ac))) return;
    if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) std::swap(b, c);
    for (const Vertex& vertex : {a, b, c}) shape.indices.push_back(Weld(shape, vertex));
}

// The corners must follow one another around the quad. When two neighbours coincide, one triangle
// is empty and the other still fills the shape.
void AddQuad(Shape& shape, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(shape, a, b, c);
    AddTriangle(shape, a, c, d);
}

void AddGrid(Shape& shape, int columns, int rows, auto vertexAt) {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            AddQuad(shape, vertexAt(column, row), vertexAt(column + 1, row), vertexAt(column + 1, row + 1),
                    vertexAt(column, row + 1));
}

/// A point of a profile that is turned about Y; x is the distance from the axis.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

// Turn 0 points to +Z, a quarter turn to +X.
Vec3 TurnedAboutY(Vec2 point, float turns) {
    const Vec2 around = OnCircle(2 * kPi * turns);
    return {point.x * around.y, point.y, point.x * around.x};
}

// Joins each profile point to the next. When faceted, both edges of a side take the normal at its
// middle, so that it is shaded flat.
void AddLathe(Shape& shape, const std::vector<ProfilePoint>& profile, int sides, bool faceted = false) {
    for (size_t row = 0; row + 1 < profile.size(); ++row)
        for (int side = 0; side < sides; ++side) {
            const auto corner = [&](size_t down, float along) {
                const ProfilePoint& point = profile[row + down];
                return Vertex{TurnedAboutY(point.position, (side + along) / sides),
                              TurnedAboutY(point.normal, (side + (faceted ? 0.5f : along)) / sides)};
            };
            AddQuad(shape, corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        }
}

// Angles start at the top: 0 faces up, kPi / 2 straight out, kPi down. Both ends are included,
// giving `steps` + 1 points.
void AddArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = OnCircle(kPi / 2 - std::lerp(from, to, float(step) / steps));
        profile.push_back({normal * radius + Vec2(0, centreY), normal});
    }
}

/// Orders the components (along an axis, along the next, along the third) as x, y and z.
Vec3 OnAxes(int axis, float along, float next, float third) {
    Vec3 result;
    result[axis] = along;
    result[(axis + 1) % 3] = next;
    result[(axis + 2) % 3] = third;
    return result;
}

/// The flat faces of a box, joined by rounded edges of `steps` strips on either side of each edge's middle.
void AddBoxFaces(Shape& shape, Vec3 core, float bevel, int steps) {
    const int cells = 2 * steps + 1;
    const auto side = [&](int line) { return line <= steps ? -1.f : 1.f; };
    // The tilt of the normal towards the neighbouring face, as a tangent. With 2 steps the six
    // lines give -1, -0.41, 0, 0, 0.41 and 1. The outermost is at 45 degrees, where the
    // neighbouring face ends too, so their vertices coincide and weld.
    const auto lean = [&](int line) {
        const int beyondFace = line <= steps ? steps - line : line - steps - 1;
        // Returning early for 0 also avoids dividing by zero when `steps` is 0.
        return beyondFace == 0 ? 0.f : side(line) * std::tan(kPi / 4 * beyondFace / steps);
    };
    for (int axis = 0; axis < 3; ++axis)
        for (const float sign : {-1.f, 1.f})
            AddGrid(shape, cells, cells, [&](int u, int v) {
                const Vec3 normal = glm::normalize(OnAxes(axis, sign, lean(u), lean(v)));
                return Vertex{core * OnAxes(axis, sign, side(u), side(v)) + normal * bevel, normal};
            });
}

// Fills the gaps that AddBoxFaces leaves with 0 steps: a strip along each of the 12 edges and a
// triangle at each of the 8 corners. The vertices keep the normals of the flat faces, so they weld
// to them and the shading blends across the cut.
void AddChamfers(Shape& shape, Vec3 core, float bevel) {
    // `corner` holds signs; `axis` picks the face and may run up to 4, hence the remainder.
    const auto vertex = [&](Vec3 corner, int axis) {
        const Vec3 normal = OnAxes(axis % 3, corner[axis % 3], 0, 0);
        return Vertex{core * corner + normal * bevel, normal};
    };
    for (const float u : {-1.f, 1.f})
        for (const float v : {-1.f, 1.f}) {
            for (int axis = 0; axis < 3; ++axis) {
                const Vec3 from = OnAxes(axis, -1, u, v), to = OnAxes(axis, 1, u, v);
                AddQuad(shape, vertex(from, axis + 1), vertex(to, axis + 1), vertex(to, axis + 2),
                        vertex(from, axis + 2));
            }
            for (const Vec3& corner : {Vec3(u, v, -1), Vec3(u, v, 1)})
                AddTriangle(shape, vertex(corner, 0), vertex(corner, 1), vertex(corner, 2));
        }
}

std::vector<Vec2> Anticlockwise(std::span<const Vec2> points) {
    std::vector<Vec2> ring(points.begin(), points.end());
    // Twice the signed area, positive when anticlockwise. Triangulate and the wall normals in
    // Outline rely on that order.
    float area = 0;
    for (size_t i = 0; i < ring.size(); ++i) area += Cross(ring[i], ring[(i + 1) % ring.size()]);
    if (area < 0) std::ranges::reverse(ring);
    return ring;
}

/// Cuts an anticlockwise polygon into triangles by clipping its ears.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> ring) {
    std::vector<std::array<Vec2, 3>> triangles;
    // Counts the tips refused in a row: a whole round without an ear ends the loop, which could
    // otherwise run forever.
    for (size_t tip = 0, failures = 0; ring.size() >= 3 && failures < ring.size(); ++tip) {
        tip %= ring.size();
        const Vec2 a = ring[(tip + ring.size() - 1) % ring.size()], b = ring[tip], c = ring[(tip + 1) % ring.size()];
        const auto inside = [&](Vec2 p) {
            // A point on an edge blocks the ear, but one equal to a corner does not, so repeated
            // points do no harm here.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float turn = Cross(b - a, c - b);
        // An inward corner is no ear. A straight one (turn 0) is clipped untested, and AddTriangle
        // later drops its empty triangle.
        if (turn < 0 || (turn > 0 && std::ranges::any_of(ring, inside))) {
            ++failures;
            continue;
        }
        triangles.push_back({a, b, c});
        ring.erase(ring.begin() + long(tip));
        failures = 0;
    }
    return triangles;
}

} // namespace

Shape Shape::Box(Vec3 size, float bevel, int segments) {
    const Vec3 half = glm::abs(size) / 2.f;
    // At half the shortest side the core has no extent left along that axis.
    bevel = std::clamp(bevel, 0.f, std::min({half.x, half.y, half.z}));
    Shape shape;
    // Integer division: 2 and 3 segments both give one strip on either side, while 1 gives none
    // and leaves the edges to AddChamfers.
    AddBoxFaces(shape, half - bevel, bevel, bevel > 0 ? segments / 2 : 0);
    if (bevel > 0 && segments < 2) AddChamfers(shape, half - bevel, bevel);
    return shape;
}

Shape Shape::Cylinder(float topRadius, float bottomRadius, float height, int sides) {
    const Vec2 top{topRadius, height / 2}, bottom{bottomRadius, -height / 2};
    // At right angles to the slope: radii 0 above and 1 below with height 1 give (0.71, 0.71).
    const Vec2 outwards = glm::normalize(Vec2(height, bottomRadius - topRadius)), up{0, 1};
    Shape shape;
    // Caps and side are turned separately, so the rim has two sets of normals and stays sharp. A
    // cap of radius 0 vanishes.
    AddLathe(shape, {{{0, top.y}, up}, {top, up}}, sides);
    AddLathe(shape, {{top, outwards}, {bottom, outwards}}, sides, sides <= kMostFacetedSides);
    AddLathe(shape, {{bottom, -up}, {{0, bottom.y}, -up}}, sides);
    return shape;
}

Shape Shape::Sphere(float radius, int sides, int rings, float sweep) {
    std::vector<ProfilePoint> profile;
    // A shorter sweep is left open below, without a cap.
    AddArc(profile, radius, 0, 0, glm::radians(sweep), rings);
    Shape shape;
    AddLathe(shape, profile, sides);
    return shape;
}

Shape Shape::Capsule(float radius, float length, int sides) {
    std::vector<ProfilePoint> profile;
    AddArc(profile, radius, length / 2, 0, kPi / 2, kCapsuleRings);
    // The profile's step from the first arc's end to this one's start makes the straight wall.
    AddArc(profile, radius, -length / 2, kPi / 2, kPi, kCapsuleRings);
    Shape shape;
    AddLathe(shape, profile, sides);
    return shape;
}

Shape Shape::Torus(float radius, float tube, int sides, float sweep) {
    Shape shape;
    // A full sweep brings the last column back onto the first, where Weld joins them; a shorter
    // one leaves open ends.
    AddGrid(shape, sides, kTubeSides, [&](int along, int around) {
        const Vec3 outwards{OnCircle(glm::radians(sweep) * along / sides), 0};
        const Vec2 section = OnCircle(2 * kPi * around / kTubeSides);
        const Vec3 normal = outwards * section.y + kForward * section.x;
        return Vertex{outwards * radius + normal * tube, normal};
    });
    return shape;
}

Shape Shape::Disc(float radius, int sides, float innerRadius) {
    Shape shape{.flat = true};
    // With no inner radius the inner rim collapses to the centre, and each quad to one triangle.
    AddGrid(shape, sides, 1, [&](int side, int rim) {
        return Vertex{{OnCircle(2 * kPi * side / sides) * (rim ? radius : innerRadius), 0}, kForward};
    });
    return shape;
}

Shape Shape::Rectangle(Vec2 size, float cornerRadius) {
    const Vec2 half = glm::abs(size) / 2.f;
    cornerRadius = std::clamp(cornerRadius, 0.f, std::min(half.x, half.y));
    const int steps = cornerRadius > 0 ? kCornerSteps : 0;
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 centre = (half - cornerRadius) * glm::sign(OnCircle(kPi / 2 * (corner + 0.5f)));
        // Divides by the constant because `steps` is 0 for square corners.
        for (int step = 0; step <= steps; ++step)
            points.push_back(centre + cornerRadius * OnCircle(kPi / 2 * (corner + float(step) / kCornerSteps)));
    }
    return Outline(points, 0);
}

Shape Shape::Outline(std::span<const Vec2> points, float depth) {
    const std::vector<Vec2> ring = Anticlockwise(points);
    const float front = depth / 2;
    Shape shape{.flat = depth <= 0};
    for (const auto& [a, b, c] : Triangulate(ring)) {
        AddTriangle(shape, {{a, front}, kForward}, {{b, front}, kForward}, {{c, front}, kForward});
        if (!shape.flat)
            AddTriangle(shape, {{a, -front}, -kForward}, {{b, -front}, -kForward}, {{c, -front}, -kForward});
    }
    for (size_t i = 0; !shape.flat && i < ring.size(); ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        // A repeated point would give a normal of zero length, which cannot be normalized.
        if (a == b) continue;
        // Points to the right of the edge, which is outside an anticlockwise ring: from (0, 0) to
        // (1, 0) it is (0, -1).
        const Vec3 normal = glm::normalize(Vec3(b.y - a.y, a.x - b.x, 0));
        AddQuad(shape, {{a, front}, normal}, {{b, front}, normal}, {{b, -front}, normal}, {{a, -front}, normal});
    }
    return shape;
}

} // namespace Engine
