#include "engine/navigation/TileBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace Engine {
namespace {

constexpr float kCell = 0.25f;
constexpr float kCellHeight = 0.05f;
constexpr float kWalkerRadius = 0.5f;
constexpr float kWalkerHeight = 2;
constexpr float kWalkerClimb = 0.3f;
constexpr float kOutlineError = 0.9f; ///< Cells.
constexpr int kSmallestRegion = 8;    ///< Cells.
constexpr int kMergedRegion = 1000;

constexpr int kRadiusCells = int(kWalkerRadius / kCell);
constexpr int kBorderCells = kRadiusCells + 3;
constexpr int kFieldCells = int(kNavTileSize / kCell) + 2 * kBorderCells;
constexpr int kHeightCells = int(kWalkerHeight / kCellHeight);
constexpr int kClimbCells = int(kWalkerClimb / kCellHeight);
constexpr float kBorder = kBorderCells * kCell;
constexpr unsigned char kBarrierArea = 1;
/// Threads that bake tiles at once, the calling one among them: a whole scene bakes a hundred tiles or more.
constexpr int kMostBakers = 4;
constexpr size_t kTilesPerBaker = 16;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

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

void Require(bool done) {
    if (!done) Raise("a tile of the walkable mesh could not be built");
}

/// The corners of the box's top face, moved outwards by `margin`.
std::array<Vec3, 4> TopFace(const OrientedBox& box, float margin) {
    const Vec3 half = box.halfSize + Vec3(margin, 0, margin);
    const auto corner = [&](float x, float z) { return box.center + box.rotation * (half * Vec3(x, 1, z)); };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

OrientedBox Upright(const OrientedBox& box) {
    constexpr float kLevel = 0.999f;
    return (box.rotation * kUp).y > kLevel ? box : OrientedBox{box.center, box.Around().Size() / 2.0f};
}

/// The ground among the blocks, as cells; false if there is none.
bool RasteriseGround(rcContext& context, glm::ivec2 tile, std::span<const NavBlock> blocks,
                     rcCompactHeightfield& cells) {
    float lowest = INFINITY, highest = -INFINITY;
    for (const NavBlock& block : blocks) {
        if (block.layer != Layer::Ground) continue;
        lowest = std::min(lowest, block.box.Around().min.y);
        highest = std::max(highest, block.box.Around().max.y);
    }
    if (lowest > highest) return false;

    // Heights are rounded up to a cell; the nudge keeps a floor at a round height where it is.
    const float bottom = std::floor(lowest) - 1 + kCellHeight / 100;
    const Vec3 min{tile.x * kNavTileSize - kBorder, bottom, tile.y * kNavTileSize - kBorder};
    const Vec3 max{min.x + kFieldCells * kCell, highest + kWalkerHeight, min.z + kFieldCells * kCell};
    const Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
    Require(rcCreateHeightfield(&context, *field, kFieldCells, kFieldCells, &min.x, &max.x, kCell, kCellHeight));
    for (const NavBlock& block : blocks) {
        if (block.layer != Layer::Ground) continue;
        const auto top = TopFace(block.box, 0);
        for (size_t i : {1, 2})
            Require(rcRasterizeTriangle(&context, &top[0].x, &top[i].x, &top[i + 1].x, RC_WALKABLE_AREA, *field,
                                        kClimbCells));
    }
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *field);
    Require(rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *field, cells));
    Require(rcErodeWalkableArea(&context, kRadiusCells, cells));
    return true;
}

void MarkFootprints(rcContext& context, std::span<const NavBlock> blocks, Layer layer, unsigned char area,
                    rcCompactHeightfield& cells) {
    for (const NavBlock& block : blocks) {
        if (block.layer != layer) continue;
        const auto outline = TopFace(Upright(block.box), kWalkerRadius);
        const Bounds bounds = block.box.Around();
        rcMarkConvexPolyArea(&context, &outline[0].x, int(outline.size()), bounds.min.y - kWalkerHeight,
                             bounds.max.y - kWalkerClimb, area, cells);
    }
}

BakedTile::Data TileData(glm::ivec2 tile, rcPolyMesh& polygons) {
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = polygons.areas[i] == kBarrierArea ? kBarrierPolygon : kOpenPolygon;

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = kWalkerHeight;
    params.walkableRadius = kWalkerRadius;
    params.walkableClimb = kWalkerClimb;
    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = kCell;
    params.ch = kCellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    return {data, size};
}

/// Bakes one tile; it touches nothing but its own, so tiles are baked side by side.
BakedTile Bake(glm::ivec2 tile, std::span<const NavBlock> blocks) {
    std::vector<NavBlock> nearby;
    std::copy_if(blocks.begin(), blocks.end(), std::back_inserter(nearby), [&](const NavBlock& block) {
        const TileRange range = TilesUnder(block);
        return glm::clamp(tile, range.first, range.last) == tile;
    });

    rcContext context(false);
    const Owned<rcCompactHeightfield> cells{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    if (!RasteriseGround(context, tile, nearby, *cells)) return {tile};
    MarkFootprints(context, nearby, Layer::Barrier, kBarrierArea, *cells);
    MarkFootprints(context, nearby, Layer::Default, RC_NULL_AREA, *cells);

    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    const Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Require(rcBuildDistanceField(&context, *cells));
    Require(rcBuildRegions(&context, *cells, kBorderCells, kSmallestRegion, kMergedRegion));
    Require(rcBuildContours(&context, *cells, kOutlineError, 0, *outlines));
    if (outlines->nconts == 0) return {tile};
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    if (polygons->npolys == 0) return {tile};
    return {tile, TileData(tile, *polygons)};
}

/// Replaces the tile in the mesh by its new bake, or leaves it out where nothing can be walked.
void Lay(dtNavMesh& mesh, BakedTile baked) {
    const glm::ivec2 tile = baked.tile;
    if (const dtTileRef old = mesh.getTileRefAt(tile.x, tile.y, 0)) mesh.removeTile(old, nullptr, nullptr);
    if (!baked.data.bytes) return;
    Require(dtStatusSucceed(mesh.addTile(baked.data.bytes.get(), baked.data.size, DT_TILE_FREE_DATA, 0, nullptr)));
    static_cast<void>(baked.data.bytes.release()); // The mesh frees it with the tile.
}

} // namespace

TileRange TilesUnder(const NavBlock& block) {
    constexpr float kReach = kBorder + 2 * kWalkerRadius;
    const Bounds bounds = block.box.Around();
    const auto tileAt = [](Vec3 at) { return glm::ivec2(glm::floor(glm::vec2(at.x, at.z) / kNavTileSize)); };
    return {tileAt(bounds.min - kReach), tileAt(bounds.max + kReach)};
}

void BakeTiles(dtNavMesh& mesh, std::span<const glm::ivec2> tiles, std::span<const NavBlock> blocks) {
    std::vector<BakedTile> baked(tiles.size());
    std::atomic<size_t> next = 0;
    const auto bakeTheRest = [&] {
        for (size_t i; (i = next++) < tiles.size();) baked[i] = Bake(tiles[i], blocks);
    };
    // A thread is worth starting only for a whole scene's worth of tiles: most changes touch a few.
    const size_t bakers =
        std::min({tiles.size() / kTilesPerBaker, size_t(kMostBakers), size_t(std::thread::hardware_concurrency())});
    std::vector<std::future<void>> helping;
    for (size_t i = 1; i < bakers; ++i) {
        try {
            helping.push_back(std::async(std::launch::async, bakeTheRest));
        } catch (const std::system_error&) {
            break; // Short of threads, the calling one bakes the rest.
        }
    }
    bakeTheRest();
    for (std::future<void>& helper : helping) helper.get();
    // In order, so that the mesh comes out the same whoever baked which tile.
    for (BakedTile& tile : baked) Lay(mesh, std::move(tile));
}

} // namespace Engine
