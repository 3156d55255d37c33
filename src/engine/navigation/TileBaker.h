#pragma once

#include <span>

#include "engine/physics/Collider.h"

class dtNavMesh;

namespace Engine {

/// A box that shapes the walkable mesh.
struct NavBlock {
    Layer layer;
    OrientedBox box;

    bool operator==(const NavBlock&) const = default;
};

/// The square of the mesh's tiles from `first` to `last`, both included.
struct TileRange {
    glm::ivec2 first;
    glm::ivec2 last;
};

/// Larger tiles make larger polygons, over which the search often picks the longer way round a desk.
constexpr float kNavTileSize = 6;
constexpr unsigned short kOpenPolygon = 1;
constexpr unsigned short kBarrierPolygon = 2;

/// The tiles whose shape depends on the block.
TileRange TilesUnder(const NavBlock& block);

/// Replaces those tiles of the mesh by what can be walked among the blocks. Many at once are baked on a few threads.
void BakeTiles(dtNavMesh& mesh, std::span<const glm::ivec2> tiles, std::span<const NavBlock> blocks);

} // namespace Engine
