/*
 * Triangles from all layers are grouped by tier and square, and each group is assembled into a
 * mesh of its own that can hold several layers. The ordered map puts the furniture squares first,
 * then the floor squares, then the one cell of vast triangles.
 */
#include "engine/render/Chunks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kFloorHeight = 0.15f; ///< Triangles wholly below this are floor, and cast no shadow.
constexpr float kFurnitureCell = 10;
constexpr float kFloorCell = 30;

enum Tier { kFurniture, kFloor, kVast };

// Points at three successive indices in the scenery, which count within the source layer, so that
// layer must be remembered and the scenery must stay alive.
struct Triangle {
    int layer;
    const uint32_t* corners;
    float top;
};

using Cell = std::tuple<Tier, int, int>;

Cell CellOf(Vec3 low, Vec3 high) {
    // A vast triangle would keep its whole cell from ever being culled.
    if (glm::distance(low, high) > kFloorCell) return {kVast, 0, 0};
    const bool floor = high.y < kFloorHeight;
    // The centre picks the square: one at x = 14 falls into column 1 for furniture but column 0
    // for floor.
    const Vec3 cell = glm::floor((low + high) / 2.f / (floor ? kFloorCell : kFurnitureCell));
    return {floor ? kFloor : kFurniture, int(cell.x), int(cell.z)};
}

SharedMesh Assemble(const Mesh& scenery, const std::vector<Triangle>& triangles) {
    Mesh::Layers layers;
    std::unordered_map<const Mesh::Vertex*, uint32_t> copies[Mesh::kLayerCount];
    for (const Triangle& triangle : triangles) {
        // Tested for each triangle, because the vast cell can mix floor with taller pieces.
        const bool floor = triangle.layer == Mesh::kCasting && triangle.top < kFloorHeight;
        const int kind = floor ? Mesh::kShadowless : triangle.layer;
        Mesh::Layer& layer = layers[kind];
        for (const uint32_t corner : std::span(triangle.corners, 3)) {
            const Mesh::Vertex& vertex = scenery.GetLayer(triangle.layer).vertices[corner];
            // Keyed by address, since the shadowless layer can receive vertices from two source
            // layers, where equal indices mean different vertices.
            const auto [copy, added] = copies[kind].try_emplace(&vertex, uint32_t(layer.vertices.size()));
            if (added) layer.vertices.push_back(vertex);
            layer.indices.push_back(copy->second);
        }
    }
    return std::make_shared<Mesh>(std::move(layers));
}

} // namespace

std::vector<SharedMesh> CutIntoChunks(const Mesh& scenery) {
    std::map<Cell, std::vector<Triangle>> cells;
    for (int kind = 0; kind < Mesh::kLayerCount; ++kind) {
        const Mesh::Layer& layer = scenery.GetLayer(kind);
        for (size_t i = 0; i < layer.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return layer.vertices[layer.indices[i + n]].position; };
            const Vec3 low = glm::min(corner(0), glm::min(corner(1), corner(2)));
            const Vec3 high = glm::max(corner(0), glm::max(corner(1), corner(2)));
            cells[CellOf(low, high)].push_back({kind, &layer.indices[i], high.y});
        }
    }
    std::vector<SharedMesh> chunks;
    for (auto& [cell, triangles] : cells) {
        if (std::get<Tier>(cell) != kFurniture) {
            // Triangles were gathered layer by layer, so with kTranslucent numbered last the
            // opaque ones form the front of the list. Only these are sorted from the top down;
            // translucent ones keep their order. Without any translucent ones, the whole list is
            // sorted.
            const auto opaqueEnd = std::ranges::find(triangles, int(Mesh::kTranslucent), &Triangle::layer);
            std::ranges::stable_sort(triangles.begin(), opaqueEnd, std::greater(), &Triangle::top);
        }
        chunks.push_back(Assemble(scenery, triangles));
    }
    return chunks;
}

} // namespace Engine
