#pragma once

#include <DetourAlloc.h>

#include <memory>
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

/// One tile of the mesh as baked, before it is laid in; no data where nothing can be walked.
struct BakedTile {
    struct Data {
        std::unique_ptr<unsigned char, void (*)(void*)> bytes{nullptr, dtFree};
        int size = 0;

        Data() = default;
        Data(unsigned char* data, int dataSize) : bytes(data, dtFree), size(dataSize) {}
    };

    glm::ivec2 tile{0};
    Data data;
};

/// Replaces those tiles of the mesh by what can be walked among the blocks. The tiles are baked on a few threads.
void BakeTiles(dtNavMesh& mesh, std::span<const glm::ivec2> tiles, std::span<const NavBlock> blocks);

} // namespace Engine
