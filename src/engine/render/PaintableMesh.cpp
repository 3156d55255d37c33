/*
 * Cuts a mesh's triangles into small flat texels that hold paint, and builds the shown mesh from
 * them again. SetSurface numbers the corners so that texels meeting at a point share one entry in
 * `_cornerPaint`. Strokes go through AddPaint, which keeps the painted area in step and sets
 * `_changed`; the next OnLateUpdate answers with one Rebuild, however many strokes came before.
 * Rays are met in the object's axes, while brush distances are measured in the world's.
 */
#include "engine/render/PaintableMesh.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr float kRimShare = 0.5f;   ///< Of the full strength, reached at the brush's rim.
// A share of 1/6 added six times can round to just under 1, so a test against 1 itself could leave
// wiped texels standing.
constexpr float kWiped = 1 - 1e-4f; ///< A corner's paint, when every texel around it is wiped.
/// How much of its paint a texel shows until it is fully painted, and so counted: what is left to do stays plain.
constexpr float kShownUntilDone = 0.4f;

/// Möller and Trumbore: the distance along the ray to the triangle, seen from either side.
std::optional<float> Intersect(const Ray& ray, const std::array<Vec3, 3>& corners) {
    const Vec3 edge1 = corners[1] - corners[0], edge2 = corners[2] - corners[0];
    const Vec3 p = glm::cross(ray.direction, edge2);
    // Near 0 when the ray runs along the triangle's plane or the triangle has no area; there is
    // then no single point to find, and the inverse would blow up.
    const float determinant = glm::dot(edge1, p);
    if (std::abs(determinant) < 1e-9f) return std::nullopt;
    const float inverse = 1 / determinant;
    const Vec3 t = ray.origin - corners[0];
    const float u = glm::dot(t, p) * inverse;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = glm::cross(t, edge1);
    const float v = glm::dot(ray.direction, q) * inverse;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = glm::dot(edge2, q) * inverse;
    if (distance < 0) return std::nullopt;
    return distance;
}

/// Full strength over the inner half of the brush, falling to `kRimShare` of it at the rim.
float Falloff(float away, float radius) {
    // With a radius of 2, a distance of 1 gives 1, a distance of 1.5 gives 0.75 and one of 2 gives
    // 0.5.
    const float outer = std::clamp((away / std::max(radius, 1e-6f) - 0.5f) * 2, 0.f, 1.f);
    return 1 - (1 - kRimShare) * outer;
}

/// A number from -1 to 1 that looks random from one texel to the next.
float Grain(uint32_t index) {
    uint32_t state = index * 0x9E3779B9u;
    state ^= state >> 16;
    state *= 0x85EBCA6Bu;
    state ^= state >> 13;
    return float(state & 0xFFFF) / 32767.5f - 1;
}

// `share` must lie from 0 to 1 to stay within a byte, which Rebuild sees to. From 200 to 100 with
// a share of 0.25 gives 175.
Bytes4 Mix(const Bytes4& from, const Bytes4& to, float share) {
    Bytes4 mixed{};
    for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = uint8_t(std::lround(from[i] + (to[i] - from[i]) * share));
    return mixed;
}

} // namespace

void PaintableMesh::SetSurface(const Mesh& mesh, float texelSize) {
    _texels.clear();
    _cornerTexels.clear();
    _area = 0;
    const float size = std::max(texelSize, 1e-4f);
    // Corners that lie at one point, within a hundredth of a texel, are one corner of the surface.
    std::map<std::array<int64_t, 3>, uint32_t> corners;
    const auto share = [&](const Vec3& point) {
        const Vec3 scaled = point * (100 / size);
        const std::array<int64_t, 3> key{std::llround(scaled.x), std::llround(scaled.y), std::llround(scaled.z)};
        // The map's size before the insertion becomes the new corner's number, which is also the
        // next free place in `_cornerTexels`, so the two must grow together.
        const auto [found, added] = corners.try_emplace(key, uint32_t(corners.size()));
        if (added) _cornerTexels.push_back(0);
        ++_cornerTexels[found->second];
        return found->second;
    };
    for (int kind = 0; kind < Mesh::kLayerCount; ++kind) {
        const Mesh::Layer& layer = mesh.GetLayer(kind);
        for (size_t i = 0; i + 2 < layer.indices.size(); i += 3) {
            const Mesh::Vertex* v[3] = {&layer.vertices[layer.indices[i]], &layer.vertices[layer.indices[i + 1]],
                                        &layer.vertices[layer.indices[i + 2]]};
            const Vec3 a = v[0]->position, b = v[1]->position, c = v[2]->position;
            const float longest = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
            // A longest edge of 0.25 with a size of 0.1 gives 3 cuts and so 9 texels. A triangle
            // shrunk to a point still gets one.
            const int cuts = std::max(1, int(std::ceil(longest / size)));
            // The small offset keeps normals that cancel out from being normalised at length zero,
            // which would give NaN.
            const Vec3 normal = glm::normalize(v[0]->normal + v[1]->normal + v[2]->normal + Vec3(0, 1e-6f, 0));
            // A grid of cuts x cuts small triangles, each with the winding of the large one.
            struct Point {
                Vec3 position;
                Bytes4 colour;
            };
            const auto at = [&](int row, int column) {
                const float u = float(column) / cuts, w = float(row) / cuts;
                Bytes4 colour{};
                for (size_t k = 0; k < colour.size(); ++k)
                    colour[k] =
                        uint8_t(std::lround(v[0]->color[k] * (1 - u - w) + v[1]->color[k] * u + v[2]->color[k] * w));
                return Point{a + (b - a) * u + (c - a) * w, colour};
            };
            const auto add = [&](const Point& p, const Point& q, const Point& r) {
                Texel texel{.corners = {p.position, q.position, r.position},
                            .shared = {share(p.position), share(q.position), share(r.position)},
                            .colours = {p.colour, q.colour, r.colour},
                            .normal = normal,
                            .middle = (p.position + q.position + r.position) / 3.f};
                texel.light = v[0]->light;
                texel.grain = Grain(uint32_t(_texels.size()));
                texel.area = glm::length(glm::cross(q.position - p.position, r.position - p.position)) / 2;
                texel.layer = kind;
                _area += texel.area;
                _texels.push_back(texel);
            };
            for (int row = 0; row < cuts; ++row)
                for (int column = 0; column + row < cuts; ++column) {
                    add(at(row, column), at(row, column + 1), at(row + 1, column));
                    // Fills the gap between upright triangles; in a row's last column it would lie
                    // beyond the edge from b to c. Three cuts give 6 upright and 3 turned ones.
                    if (column + row + 1 < cuts) add(at(row, column + 1), at(row + 1, column + 1), at(row + 1, column));
                }
        }
    }
    _cornerPaint.assign(_cornerTexels.size(), {});
    _paintedArea = {};
    _changed = true;
}

void PaintableMesh::SetLook(PaintChannel channel, PaintLook look) {
    _looks[size_t(channel)] = look;
    _changed = true;
}

std::optional<Vec3> PaintableMesh::Hit(const Ray& ray, float distance) const {
    const Mat4 toLocal = glm::inverse(Self().WorldMatrix());
    const Vec3 origin(toLocal * Vec4(ray.origin, 1));
    // Moving both ends into the object's axes allows for scale: in an object scaled by 2, a
    // distance of 10 becomes a length of 5.
    const Vec3 reach(toLocal * Vec4(ray.At(distance), 1));
    const float length = Distance(origin, reach);
    if (length <= 0) return std::nullopt;
    // Intersect measures in lengths of the direction, so this must be a unit vector for its result
    // to compare with `length`.
    const Ray local{origin, (reach - origin) / length};
    std::optional<float> nearest;
    for (const Texel& texel : _texels)
        if (glm::dot(texel.normal, local.direction) >= 0)
            continue;
        else if (const auto found = Intersect(local, texel.corners);
                 found && *found <= length && (!nearest || *found < *nearest))
            nearest = found;
    if (!nearest) return std::nullopt;
    return Self().ToWorld(local.At(*nearest));
}

std::optional<Vec3> PaintableMesh::PaintAlongRay(const Ray& ray, float distance, PaintChannel channel, float radius,
                                                 float strength) {
    const std::optional<Vec3> point = Hit(ray, distance);
    if (!point) return std::nullopt;
    const Mat4& toWorld = Self().WorldMatrix();
    const glm::mat3 axes(toWorld);
    // The inverse transpose keeps normals upright on their surface under an uneven scale. The
    // result need not be of unit length, as only its sign against the ray counts.
    const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
    for (Texel& texel : _texels) {
        const float away = Distance(Vec3(toWorld * Vec4(texel.middle, 1)), *point);
        // With a radius of 1 and a `raggedRim` of 0.3, texels are reached from 0.7 to 1.3 away.
        // The falloff uses the same reach, so a texel at its own rim gets half the strength.
        const float reach = radius * (1 + raggedRim * texel.grain);
        if (away > reach || glm::dot(normalAxes * texel.normal, ray.direction) >= 0) continue;
        AddPaint(texel, int(channel), strength * Falloff(away, reach));
    }
    return point;
}

void PaintableMesh::PaintAround(const Vec3& point, PaintChannel channel, float radius, float strength) {
    const Mat4& toWorld = Self().WorldMatrix();
    for (Texel& texel : _texels) {
        const float away = Distance(Vec3(toWorld * Vec4(texel.middle, 1)), point);
        const float reach = radius * (1 + raggedRim * texel.grain);
        if (away <= reach) AddPaint(texel, int(channel), strength * Falloff(away, reach));
    }
}

// Counts a texel's area once, in the step that brings its paint to 1: 0.7 plus 0.5 is cut to 1 and
// counted, and later strokes return early. Paint does not fall here; Clear takes it off.
void PaintableMesh::AddPaint(Texel& texel, int channel, float amount) {
    float& paint = texel.paint[size_t(channel)];
    if (amount <= 0 || paint >= 1) return;
    paint = std::min(1.f, paint + amount);
    if (paint >= 1) _paintedArea[size_t(channel)] += texel.area;
    _changed = true;
}

float PaintableMesh::Coverage(PaintChannel channel) const {
    return _area > 0 ? std::clamp(_paintedArea[size_t(channel)] / _area, 0.f, 1.f) : 0;
}

float PaintableMesh::Coverage(std::span<const PaintableMesh* const> meshes, PaintChannel channel) {
    // Areas are summed before dividing: a painted surface of area 1 beside a bare one of area 3
    // gives 0.25, not the mean of 0.5. Null entries are skipped.
    float painted = 0, area = 0;
    for (const PaintableMesh* mesh : meshes) {
        if (!mesh) continue;
        painted += mesh->_paintedArea[size_t(channel)];
        area += mesh->_area;
    }
    return area > 0 ? std::clamp(painted / area, 0.f, 1.f) : 0;
}

void PaintableMesh::Clear() {
    for (Texel& texel : _texels) texel.paint = {};
    _paintedArea = {};
    _changed = true;
}

void PaintableMesh::OnLateUpdate() {
    if (_changed) Rebuild();
}

void PaintableMesh::Rebuild() {
    const Ref<MeshRenderer> renderer = Self().Find<MeshRenderer>();
    // `_changed` stays set here, so the mesh is still built once a renderer is there.
    if (!renderer) return;
    _changed = false;
    // All texels must have added their paint before a corner is read below. A corner where four
    // texels meet, one full, one at 0.5 and two bare, gets (1 + 0.4 * 0.5) / 4 = 0.3.
    std::ranges::fill(_cornerPaint, std::array<float, kPaintChannels>{});
    for (const Texel& texel : _texels)
        for (const uint32_t corner : texel.shared)
            for (size_t channel = 0; channel < kPaintChannels; ++channel)
                _cornerPaint[corner][channel] +=
                    (texel.paint[channel] >= 1 ? 1 : kShownUntilDone * texel.paint[channel]) /
                    float(_cornerTexels[corner]);
    Mesh::Layers layers;
    for (const Texel& texel : _texels) {
        std::array<Bytes4, 3> colours = texel.colours;
        bool gone = false;
        for (int channel = 0; channel < kPaintChannels; ++channel) {
            const PaintLook& look = _looks[size_t(channel)];
            const auto paintAt = [&](int corner) { return _cornerPaint[texel.shared[corner]][size_t(channel)]; };
            if (look.erases && paintAt(0) >= kWiped && paintAt(1) >= kWiped && paintAt(2) >= kWiped) gone = true;
            for (int corner = 0; corner < 3; ++corner) {
                // Rounding can carry the mean slightly above 1, which would push the mixed colour
                // and the alpha out of a byte's range.
                const float paint = std::min(paintAt(corner), 1.f);
                if (paint <= 0) continue;
                Bytes4& colour = colours[size_t(corner)];
                colour = Mix(colour, ToBytes(look.colour), paint);
                // Wiping thins what is left towards the rim of the wiped patch, down to nothing.
                if (look.erases) colour[3] = uint8_t(std::lround(colour[3] * (1 - paint)));
            }
        }
        if (gone) continue;
        const bool seeThrough = std::ranges::any_of(colours, [](const Bytes4& colour) { return colour[3] < 255; });
        // One corner below full alpha moves the whole texel to the translucent layer, from which
        // Painter draws no shadow.
        const int kind = seeThrough ? int(Mesh::kTranslucent) : texel.layer;
        Mesh::Layer& layer = layers[size_t(kind)];
        const auto first = uint32_t(layer.vertices.size());
        for (int corner = 0; corner < 3; ++corner)
            layer.vertices.push_back(
                {texel.corners[size_t(corner)], texel.normal, colours[size_t(corner)], texel.light});
        layer.indices.insert(layer.indices.end(), {first, first + 1, first + 2});
    }
    // A new mesh rather than a change to the old one: Painter finds uploaded geometry by the
    // mesh's pointer and would go on showing the old paint.
    renderer->SetMesh(std::make_shared<const Mesh>(std::move(layers)));
}

} // namespace Engine
