#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Data.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// A rectangle on the floor, along the axes.
struct Area {
    Area(const Vec3& middle, float width, float depth) : center(middle), size(width, depth) {}
    /// Reads [x, z, width, depth], or [x, z, side] for a square.
    explicit Area(const Data& data);
    /// Reads [x0, z0, x1, z1].
    static Area FromCorners(const Data& data);

    Vec3 Size(float height) const { return {size.x, height, size.y}; }
    /// The space above it.
    Bounds Raised(float height) const { return Bounds::Around(center + kUp * (height / 2), Size(height)); }

    Vec3 center; ///< At y = 0.
    Vec2 size;   ///< Along x and z.
};

/// Where one station stands, with its zones and points. All positions are in the world unless a name says "local".
class StationLayout {
public:
    explicit StationLayout(const Data& data);

    bool HasZone(std::string_view zone) const { return _data["zones"].Has(zone); }
    Area Zone(std::string_view zone) const { return Area(_data["zones"][zone]); }
    Vec3 Point(std::string_view point) const;
    std::vector<Vec3> Points(std::string_view list) const;

    /// As seen from an object at `position` with `rotation`. Mirroring is not undone, so that object needs no scale.
    Vec3 Local(const Vec3& point) const;
    Area Local(const Area& area) const;
    Area LocalZone(std::string_view zone) const { return Local(Zone(zone)); }

    std::string name;
    std::string id; ///< Of its inventory item: the name, unless the plan gives another.
    Vec3 position;
    Quat rotation;
    bool mirrored;            ///< Its zones are those of its kind with x flipped, and so should its model be.
    std::vector<Area> solids; ///< The body first, then the planters that come with it.

private:
    Data _data;
};

/// An opening in a room's wall.
struct DoorLayout {
    enum class Kind { Open, Shut, VisitorsOnly };

    Vec3 position;
    float width;
    float turn; ///< Degrees about Y that lay a model's X along the wall.
    Kind kind;
};

/// A stretch of floor of one kind. A later room lies over an earlier one.
struct RoomLayout {
    explicit RoomLayout(const Data& data);

    std::string name;
    std::string floor;
    Area area;
    bool walkable;
    std::vector<DoorLayout> doors;
};

/// An office's floor plan, read from `layouts/<key>.json`. Asking for a name that it lacks raises an error.
class OfficeLayout {
public:
    explicit OfficeLayout(std::string_view key);

    const std::string& Key() const { return _key; }
    StationLayout Station(std::string_view name) const;
    std::vector<StationLayout> Stations() const;
    RoomLayout Room(std::string_view name) const;
    std::vector<RoomLayout> Rooms() const;
    /// `kind` is "tall" or "low". A wall is a line: one of its sizes is 0.
    std::vector<Area> Walls(std::string_view kind) const;
    /// A zone that belongs to no station: Zone("bookPart", "unlock").
    Area Zone(std::string_view name, std::string_view kind) const;
    Vec3 ZonePoint(std::string_view name, std::string_view point) const;
    Area Prop(std::string_view name) const { return Area(_data["props"][name]); }
    Vec3 Point(std::string_view name) const;
    std::vector<Vec3> Points(std::string_view list) const;

private:
    Data Named(std::string_view list, std::string_view name) const;

    std::string _key;
    Data _data;
};

} // namespace Quillmont
