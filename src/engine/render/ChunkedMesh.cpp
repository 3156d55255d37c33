/*
 * Scenery triangles are sorted into the cells of an ordered map, and the map's order becomes the
 * drawing order. Opaque cells are copied one after another into a single shared mesh, so that a
 * chunk is just a range of its indices, while each translucent cell becomes a mesh of its own.
 */
#include "engine/render/ChunkedMesh.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kFloorHeight = 0.15f; ///< Triangles wholly below this are floor, and cast no shadow.
constexpr float kUnderside = -0.95f;  ///< The Y of a unit normal.
constexpr Vec2 kFurnitureCell{2.5f, 6};
constexpr Vec2 kFloorCell{8, 16};

enum class Tier { Furniture, Floor, Long };

struct Cell {
    // Compares the members in the order declared, so moving one changes the order of the chunks.
    // Column comes last to make neighbours in a row adjacent.
    auto operator<=>(const Cell&) const = default;

    int layer;
    Tier tier;
    int row, column;
};

// The corners point into the scenery's vertices, so it must outlive the sorting and copying.
struct Triangle {
    std::array<const Mesh::Vertex*, 3> corners;
    Bounds bounds;
};

Cell CellOf(const Bounds& bounds, int layer) {
    const bool floor = bounds.max.y < kFloorHeight;
    // Done before the test for length, so that long floor triangles lose their shadow too.
    if (floor && layer == Mesh::kCasting) layer = Mesh::kShadowless;
    const Vec2 size = floor ? kFloorCell : kFurnitureCell;
    // A long triangle would keep its whole cell from being culled.
    if (glm::length(Flat(bounds.Size())) > glm::length(size)) return {layer, Tier::Long, 0, 0};
    const Vec3 centre = bounds.Center();
    // Rounds down, not towards zero: for furniture, a centre at x = 6 gives column 2 and one at x
    // = -1 gives column -1.
    return {layer, floor ? Tier::Floor : Tier::Furniture, int(std::floor(centre.z / size.y)),
            int(std::floor(centre.x / size.x))};
}

std::map<Cell, std::vector<Triangle>> SortIntoCells(const Mesh& scenery) {
    std::map<Cell, std::vector<Triangle>> cells;
    for (int kind = 0; kind < Mesh::kLayerCount; ++kind) {
        const Mesh::Layer& layer = scenery.GetLayer(kind);
        for (size_t i = 0; i < layer.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return &layer.vertices[layer.indices[i + n]]; };
            const Vec3 a = corner(0)->position, b = corner(1)->position, c = corner(2)->position;
            // Drops triangles that face within about 18 degrees of straight down.
            if (Normalized(glm::cross(b - a, c - a)).y < kUnderside) continue;
            const Bounds bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
            cells[CellOf(bounds, kind)].push_back({{corner(0), corner(1), corner(2)}, bounds});
        }
    }
    return cells;
}

Bounds CopyInto(Mesh::Layer& layer, const std::vector<Triangle>& triangles) {
    Bounds bounds;
    std::unordered_map<const Mesh::Vertex*, uint32_t> copies;
    for (const Triangle& triangle : triangles) {
        bounds.Include(triangle.bounds);
        for (const Mesh::Vertex* corner : triangle.corners) {
            // A new vertex gets the layer's size before it is appended, so indices carry on from
            // earlier cells. Corners are shared within one call only; a vertex used by two cells
            // is copied for each.
            const auto [copy, added] = copies.try_emplace(corner, uint32_t(layer.vertices.size()));
            if (added) layer.vertices.push_back(*corner);
            layer.indices.push_back(copy->second);
        }
    }
    return bounds;
}

} // namespace

ChunkedMesh::ChunkedMesh(const Mesh& scenery) {
    Mesh::Layers layers;
    size_t first = 0;
    for (auto& [cell, triangles] : SortIntoCells(scenery)) {
        if (cell.layer == Mesh::kTranslucent) {
            Mesh::Layers own;
            CopyInto(own[Mesh::kTranslucent], triangles);
            translucent.emplace_back(std::move(own));
            continue;
        }
        if (cell.tier != Tier::Furniture)
            std::ranges::stable_sort(triangles, std::greater(), [](const Triangle& one) { return one.bounds.max.y; });
        chunks.push_back(
            {CopyInto(layers[cell.layer], triangles), first, 3 * triangles.size(), cell.layer == Mesh::kCasting});
        // Runs on across both opaque layers: after a first chunk of 10 triangles, the next starts
        // at index 30. This matches the mesh only while kCasting is numbered below kShadowless.
        first += chunks.back().count;
    }
    opaque = std::make_shared<Mesh>(std::move(layers));
}

} // namespace Engine
