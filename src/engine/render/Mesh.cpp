/*
 * Merges shapes and whole meshes into three layers by how their triangles are drawn: casting a
 * shadow, not casting one, or translucent. Both forms of Add pick a layer and pass through the
 * private Append, which has Layer::Append transform and tint the new vertices and then widens the
 * mesh's bounds by them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr uint8_t kFull = 255;
constexpr float kSmallestCaster = 0.42f; ///< Along the longest side. Eyes and buttons would only cost time.

uint8_t Flag(bool set) {
    return set ? kFull : 0;
}

} // namespace

Mat4 Placement(Vec3 at, Vec3 turn, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(Euler(turn)), scale);
}

Bytes4 ToBytes(Color color) {
    // The added half rounds to the nearest byte: 0.5 gives 128, and 1 gives 255.5, which is cut to
    // 255.
    const Vec4 scaled = glm::clamp(color.Vector(), 0.f, 1.f) * float(kFull) + 0.5f;
    return {uint8_t(scaled.r), uint8_t(scaled.g), uint8_t(scaled.b), uint8_t(scaled.a)};
}

void Mesh::Layer::Append(const Layer& other, const Mat4& placement, Color tint) {
    const glm::mat3 axes(placement);
    const Vec3 origin(placement[3]);
    // A mirroring placement, such as a scale of (-1, 1, 1), flips the sign of the cofactors and
    // the winding of the triangles. The sign is turned back below, and two indices of each new
    // triangle are swapped at the end.
    const bool mirrored = glm::determinant(axes) < 0;
    // The cofactors turn normals as the inverse transpose does, and also exist at a scale of zero.
    const glm::mat3 normalAxes =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (mirrored ? -1.f : 1.f);

    const size_t firstVertex = vertices.size(), firstIndex = indices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    const std::span added = std::span(vertices).subspan(firstVertex);
    for (Vertex& vertex : added) {
        vertex.position = axes * vertex.position + origin;
        vertex.normal = normalAxes * vertex.normal;
    }
    if (const Bytes4 factor = ToBytes(tint); factor != Bytes4{kFull, kFull, kFull, kFull})
        for (Vertex& vertex : added)
            for (size_t i = 0; i < factor.size(); ++i) vertex.color[i] = uint8_t(vertex.color[i] * factor[i] / kFull);

    indices.insert(indices.end(), other.indices.begin(), other.indices.end());
    // The other layer counts from its own first vertex: with 24 vertices here before, its index 0
    // becomes 24.
    for (uint32_t& index : std::span(indices).subspan(firstIndex)) index += uint32_t(firstVertex);
    for (size_t i = firstIndex; mirrored && i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Mesh::Layer::Clear() {
    vertices.clear();
    indices.clear();
}

Mesh::Mesh(Layers layers) : _layers(std::move(layers)) {
    for (const Layer& layer : _layers) Enclose(layer, 0);
}

Mesh& Mesh::Add(const Shape& shape, Color color, const Mat4& placement, Surface surface) {
    Layer layer{.indices = shape.indices};
    Vec3 reach(0);
    for (const Shape::Vertex& vertex : shape.vertices) {
        layer.vertices.push_back(
            {vertex.position, vertex.normal, ToBytes(color), {Flag(surface.lit), Flag(surface.receivesShadow), 0, 0}});
        // The move is left out, so this is the reach from the shape's own origin: vertices from
        // -0.2 to 0.2 count as 0.4 long, too small to cast.
        reach = glm::max(reach, glm::abs(glm::mat3(placement) * vertex.position));
    }
    const bool casts =
        surface.castsShadow && !shape.flat && 2 * std::max({reach.x, reach.y, reach.z}) > kSmallestCaster;
    Append(color.a < 1 ? kTranslucent : casts ? kCasting : kShadowless, layer, placement, {});
    return *this;
}

Mesh& Mesh::Add(const Mesh& other, const Mat4& placement, Color tint) {
    // Layers keep their kind under an opaque tint, so the choice of casters made for the single
    // shapes is not made again at the new scale.
    for (int kind = 0; kind < kLayerCount; ++kind)
        Append(tint.a < 1 ? kTranslucent : kind, other._layers[kind], placement, tint);
    return *this;
}

int Mesh::Triangles() const {
    size_t indices = 0;
    for (const Layer& layer : _layers) indices += layer.indices.size();
    return int(indices / 3);
}

void Mesh::Append(int kind, const Layer& layer, const Mat4& placement, Color tint) {
    const size_t firstVertex = _layers[kind].vertices.size();
    _layers[kind].Append(layer, placement, tint);
    Enclose(_layers[kind], firstVertex);
}

void Mesh::Enclose(const Layer& layer, size_t firstVertex) {
    for (const Vertex& vertex : std::span(layer.vertices).subspan(firstVertex)) _bounds.Include(vertex.position);
}

} // namespace Engine
