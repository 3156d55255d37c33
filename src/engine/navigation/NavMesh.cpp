/*
 * Keeps a tiled Detour mesh in step with the physics scenery and answers walking queries on it.
 * Refresh compares the current blocks with those of the last build and bakes only the tiles under
 * the differences. Nearest and FindPath refresh first, while IsClear takes the mesh as it stands.
 * FindPath snaps both ends to the mesh, finds a strip of polygons between them and turns it into
 * corners, which CutCorners thins out.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/navigation/TileBaker.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Detour packs tile, polygon and a reuse counter into one reference. With 32 bits, 4096 tiles take
// 12 and 1024 polygons 10, which leaves just the 10 that init demands for the counter, so raising
// either limit makes it fail.
constexpr int kMostTiles = 4096;
constexpr int kMostTilePolygons = 1024;
constexpr int kMostSearchNodes = 4096;
constexpr int kLongestPath = 256;      ///< Polygons, and corners.
constexpr float kFirstSearchRange = 1; ///< Most points lie on the mesh or near it.
constexpr float kSearchGrowth = 4;
constexpr float kAnywhere = 1000;
constexpr float kEdgeTolerance = 0.02f; ///< Corners lie exactly on the rim, where rounding decides a ray's fate.

struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point = kZero;
};

dtQueryFilter FilterFor(Barriers barriers) {
    dtQueryFilter filter;
    filter.setIncludeFlags(barriers == Barriers::Cross ? kOpenPolygon | kBarrierPolygon : kOpenPolygon);
    return filter;
}

std::vector<NavBlock> SceneryBlocks() {
    std::vector<NavBlock> blocks;
    for (const Ref<Collider>& solid : Runtime::Get<PhysicsWorld>().Scenery()) {
        blocks.push_back({solid->GetLayer(), solid->WorldBox()});
    }
    return blocks;
}

using TileSet = std::set<std::pair<int, int>>;

void AddTilesUnderMissing(const std::vector<NavBlock>& blocks, const std::vector<NavBlock>& others, TileSet& tiles) {
    for (const NavBlock& block : blocks) {
        if (std::ranges::find(others, block) != others.end()) continue;
        const TileRange range = TilesUnder(block);
        for (int x = range.first.x; x <= range.last.x; ++x) {
            for (int z = range.first.y; z <= range.last.y; ++z) tiles.emplace(x, z);
        }
    }
}

} // namespace

struct NavMesh::Tiles {
    /// No polygon if nothing is within `range`.
    Spot Nearest(const Vec3& point, float range, const dtQueryFilter& filter) const {
        // For a range of 1000 the reach goes 1, 4, 16, 64, 256, 1000, so a point near the mesh is
        // settled by a small search.
        for (float reach = std::min(range, kFirstSearchRange);; reach = std::min(range, reach * kSearchGrowth)) {
            Spot spot;
            const Vec3 extents(reach);
            query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
            // The search box extends further at its corners: with a reach of 1, a hit at 0.9 by
            // 0.9 is 1.27 away, and something nearer may lie outside the box, so a wider round
            // decides.
            if (spot.polygon && Distance(spot.point, point) <= reach) return spot;
            if (reach >= range) return {};
        }
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    std::vector<NavBlock> blocks;
};

NavMesh::NavMesh() : _tiles(std::make_unique<Tiles>()) {
    const dtNavMeshParams params{{0, 0, 0}, kNavTileSize, kNavTileSize, kMostTiles, kMostTilePolygons};
    if (dtStatusFailed(_tiles->mesh.init(&params)) ||
        dtStatusFailed(_tiles->query.init(&_tiles->mesh, kMostSearchNodes))) {
        Raise("the walkable mesh could not be set up");
    }
}

NavMesh::~NavMesh() = default;

void NavMesh::RefreshWhenSettled() {
    const uint64_t scenery = Runtime::Get<PhysicsWorld>().SceneryVersion();
    // Compares with the version seen at the previous call, so scenery that changes every frame
    // puts the bake off until it has held still between two calls.
    if (std::exchange(_seenScenery, scenery) == scenery) Refresh();
}

void NavMesh::Refresh() {
    const uint64_t scenery = Runtime::Get<PhysicsWorld>().SceneryVersion();
    if (std::exchange(_builtScenery, scenery) == scenery) return;
    const std::vector<NavBlock> before = std::exchange(_tiles->blocks, SceneryBlocks());
    TileSet changed;
    AddTilesUnderMissing(before, _tiles->blocks, changed);
    // Each direction finds half of a move: the call before adds the tiles that a block left, this
    // one those it came to.
    AddTilesUnderMissing(_tiles->blocks, before, changed);
    if (!changed.empty()) ++_version;
    std::vector<glm::ivec2> tiles;
    for (const auto& [x, z] : changed) tiles.emplace_back(x, z);
    BakeTiles(_tiles->mesh, tiles, _tiles->blocks);
}

std::optional<Vec3> NavMesh::Nearest(const Vec3& point, float range) {
    Refresh();
    const Spot spot = _tiles->Nearest(point, range, FilterFor(Barriers::Cross));
    return spot.polygon ? std::optional(spot.point) : std::nullopt;
}

bool NavMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners, Barriers barriers) {
    Refresh();
    corners.clear();
    const dtQueryFilter filter = FilterFor(barriers);
    const Spot start = _tiles->Nearest(from, kAnywhere, filter);
    Spot end = _tiles->Nearest(to, kAnywhere, filter);
    if (!start.polygon || !end.polygon) return false;

    dtNavMeshQuery& query = _tiles->query;
    std::array<dtPolyRef, kLongestPath> polygons;
    int polygonCount = 0;
    query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, polygons.data(), &polygonCount,
                   kLongestPath);
    if (polygonCount == 0) return false;
    const dtPolyRef last = polygons[size_t(polygonCount - 1)];
    // The goal is out of reach or the strip is full at 256 polygons, so the path ends at the point
    // of its last polygon closest to the goal.
    if (last != end.polygon) query.closestPointOnPoly(last, &to.x, &end.point.x, nullptr);

    int cornerCount = 0;
    corners.resize(kLongestPath);
    query.findStraightPath(&start.point.x, &end.point.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                           &cornerCount, kLongestPath);
    corners.resize(size_t(cornerCount));
    CutCorners(corners, barriers);
    return last == end.polygon;
}

/// The search keeps to one strip of polygons, so on an open floor it bends where only tiles meet.
void NavMesh::CutCorners(std::vector<Vec3>& corners, Barriers barriers) const {
    for (size_t from = 0; from + 2 < corners.size(); ++from) {
        size_t to = corners.size() - 1;
        while (to > from + 1 && !IsClear(corners[from], corners[to], barriers)) --to;
        // Erases nothing if only the next corner is in sight. If the first of four corners sees
        // the third but not the fourth, the second goes and the search resumes from the third.
        corners.erase(corners.begin() + ptrdiff_t(from + 1), corners.begin() + ptrdiff_t(to));
    }
}

bool NavMesh::IsClear(const Vec3& from, const Vec3& to, Barriers barriers) const {
    const dtQueryFilter filter = FilterFor(barriers);
    const Vec3 first = MoveTowards(from, to, kEdgeTolerance), last = MoveTowards(to, from, kEdgeTolerance);
    const Spot start = _tiles->Nearest(first, kFirstSearchRange, filter);
    if (!start.polygon || glm::length(Flat(start.point - first)) > kEdgeTolerance) return false;
    dtRaycastHit hit{};
    _tiles->query.raycast(start.polygon, &start.point.x, &last.x, &filter, 0, &hit);
    // Detour sets t to the largest float if the ray meets no wall, otherwise to the share of the
    // way covered, so 0.4 means blocked.
    return hit.t >= 1;
}

} // namespace Engine
