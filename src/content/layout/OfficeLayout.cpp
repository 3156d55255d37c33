/*
 * Turns an office's JSON plan into typed positions, areas, stations, rooms and doors. OfficeLayout
 * loads the file once and keeps the data, and each query parses its answer from that anew, so
 * callers get values of their own. Flat lists of numbers go through FloorPoint and the two ways of
 * reading an Area, while items in lists are found by their "name" through Named.
 */
#include "content/layout/OfficeLayout.h"

#include <cmath>

namespace Quillmont {

namespace {

// Takes two entries in a row as x and z, starting at `first`, and puts the point at y = 0. From
// [1, 2, 5, 6] with `first` 2 it reads (5, 0, 6).
Vec3 FloorPoint(const Data& data, size_t first = 0) {
    return {data[first].As<float>(), 0, data[first + 1].As<float>()};
}

std::vector<Vec3> FloorPoints(const Data& list) {
    std::vector<Vec3> points;
    for (const Data& item : list.Items()) points.push_back(FloorPoint(item));
    return points;
}

DoorLayout ReadDoor(const Data& door, const Area& room, bool roomIsShut) {
    using Kind = DoorLayout::Kind;
    const Vec3 position = FloorPoint(door);
    const Vec3 offset = glm::abs(position - room.center);
    // The door belongs to the wall it is nearest to. In a room 10 wide and 6 deep, centred on the
    // origin, a door at (5, 1) is 0 from the side wall and 2 from the other, so it turns by 90
    // degrees; one at (2, 3) is 3 and 0 away and keeps 0. A tie counts as not in a side wall.
    const bool inSideWall = room.size.x / 2 - offset.x < room.size.y / 2 - offset.z;
    Kind kind = roomIsShut ? Kind::Shut : Kind::Open;
    // A fourth entry overrides what the room implies. There is no word for an open door: it comes
    // from leaving the entry out in a room that is not shut.
    if (door.Size() > 3) kind = door[3].OneOf<Kind>({{"shut", Kind::Shut}, {"visitors", Kind::VisitorsOnly}});
    return {position, door[2].As<float>(), inSideWall ? 90.0f : 0.0f, kind};
}

} // namespace

// The depth is the last entry, so [x, z, side] reads the same number twice: [1, 2, 4] is 4 by 4,
// and [1, 2, 4, 6] is 4 by 6.
Area::Area(const Data& data) : Area(FloorPoint(data), data[2].As<float>(), data[data.Size() - 1].As<float>()) {}

// The corners may come in either order: [4, 1, 0, 3] gives the centre (2, 0, 2) and the size 4 by
// 2.
Area Area::FromCorners(const Data& data) {
    const Vec3 from = FloorPoint(data);
    const Vec3 to = FloorPoint(data, 2);
    return {(from + to) / 2.0f, std::abs(to.x - from.x), std::abs(to.z - from.z)};
}

// The id falls back on `name`, so `name` must stay declared before `id` in the class: members are
// initialised in the order of their declaration.
StationLayout::StationLayout(const Data& data)
    : name(data.Get<std::string>("name")),
      id(data.Get("id", name)),
      position(FloorPoint(data["at"])),
      rotation(Euler(0, data["facing"].OneOf<float>({{"+z", 0}, {"+x", 90}, {"-z", 180}, {"-x", 270}}), 0)),
      mirrored(data.Get("mirrored", false)),
      solids(data.Get<std::vector<Area>>("solid")),
      _data(data) {}

Vec3 StationLayout::Point(std::string_view point) const {
    return FloorPoint(_data["points"][point]);
}

std::vector<Vec3> StationLayout::Points(std::string_view list) const {
    return FloorPoints(_data["points"][list]);
}

// Undoes the pose in reverse, first the position and then the rotation. For a station at (10, 0,
// 5) facing +x, the world point (12, 0, 5) becomes (0, 0, 2), two units in front of it.
Vec3 StationLayout::Local(const Vec3& point) const {
    return glm::inverse(rotation) * (point - position);
}

// Turning a size can make its parts negative, hence the abs. The result is exact only for quarter
// turns, which are the only facings a plan can name: 4 by 2 becomes 2 by 4 for a station facing
// +x.
Area StationLayout::Local(const Area& area) const {
    const Vec3 size = glm::abs(glm::inverse(rotation) * area.Size(0));
    return {Local(area.center), size.x, size.z};
}

RoomLayout::RoomLayout(const Data& data)
    : name(data.Get<std::string>("name")),
      floor(data.Get<std::string>("floor")),
      area(Area::FromCorners(data["rect"])),
      walkable(data.Get("walkable", true)) {
    // Read in the body because ReadDoor measures against `area`. In a room marked "later", doors
    // are shut unless they name a kind.
    for (const Data& door : data["doors"].Items()) doors.push_back(ReadDoor(door, area, data.Get("later", false)));
}

OfficeLayout::OfficeLayout(std::string_view key) : _key(key), _data(Data::Load("layouts/" + _key + ".json")) {}

StationLayout OfficeLayout::Station(std::string_view name) const {
    return StationLayout(Named("stations", name));
}

std::vector<StationLayout> OfficeLayout::Stations() const {
    return _data.Get<std::vector<StationLayout>>("stations");
}

RoomLayout OfficeLayout::Room(std::string_view name) const {
    return RoomLayout(Named("rooms", name));
}

std::vector<RoomLayout> OfficeLayout::Rooms() const {
    return _data.Get<std::vector<RoomLayout>>("rooms");
}

std::vector<Area> OfficeLayout::Walls(std::string_view kind) const {
    std::vector<Area> walls;
    for (const Data& wall : _data["walls"][kind].Items()) walls.push_back(Area::FromCorners(wall));
    return walls;
}

Area OfficeLayout::Zone(std::string_view name, std::string_view kind) const {
    return Area(Named("zones", name)[kind]);
}

Vec3 OfficeLayout::ZonePoint(std::string_view name, std::string_view point) const {
    return FloorPoint(Named("zones", name)[point]);
}

Vec3 OfficeLayout::Point(std::string_view name) const {
    return FloorPoint(_data["points"][name]);
}

std::vector<Vec3> OfficeLayout::Points(std::string_view list) const {
    return FloorPoints(_data["points"][list]);
}

// Returns the first item with that name, so a second one that shares it is never found. Fail has
// to raise an error, as nothing is returned after it.
Data OfficeLayout::Named(std::string_view list, std::string_view name) const {
    for (const Data& item : _data[list].Items()) {
        if (item.Get<std::string>("name") == name) return item;
    }
    _data[list].Fail("nothing is named \"" + std::string(name) + "\"");
}

} // namespace Quillmont
