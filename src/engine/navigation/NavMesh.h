#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// Whether a path may lead through colliders on `Layer::Barrier`. Agents cross them; a body that is steered cannot.
enum class Barriers { Cross, Avoid };

/// Where a figure can walk: the tops of the colliders on `Layer::Ground`, half a unit clear of their rim and of every
/// solid that belongs to no body. It follows the scene by itself, rebuilding only the tiles under a change.
class NavMesh {
public:
    NavMesh();
    ~NavMesh();

    static NavMesh& Current() { return Runtime::Get<NavMesh>(); }

    /// The nearest walkable point, if there is one within `range`.
    std::optional<Vec3> Nearest(const Vec3& point, float range = 1000);
    /// Fills `corners` from the walkable point nearest `from` to the one nearest `to`. If that cannot be reached, the
    /// path ends as near as it gets and the answer is false. With no ground at all it is empty.
    bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners, Barriers barriers = Barriers::Cross);
    /// Whether the straight line between two points is walkable. Does not wait for a rebuild.
    bool IsClear(const Vec3& from, const Vec3& to, Barriers barriers = Barriers::Cross) const;

    /// Rebuilds once the scenery has stopped changing; for calling once a frame.
    void RefreshWhenSettled();
    /// Rebuilds the tiles under whatever changed, now.
    void Refresh();
    /// Changes with every rebuild.
    uint64_t Version() const { return _version; }

private:
    struct Tiles;

    void CutCorners(std::vector<Vec3>& corners, Barriers barriers) const;

    std::unique_ptr<Tiles> _tiles;
    uint64_t _version = 0;
    uint64_t _builtScenery = 0, _seenScenery = 0;
};

} // namespace Engine
