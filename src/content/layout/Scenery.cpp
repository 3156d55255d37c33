/*
 * Builds the still parts of an office from its floor plan: meshes to be seen and solids that stop
 * people. AddScenery gathers rooms, walls and grounds under one object and makes it static last,
 * so whatever belongs to the still batch has to be added before that. Rooms and grounds both take
 * their furniture from a file that Furnish finds by the object's name. Furniture, walls and
 * station bodies get their solids through AddObstacle, all of one height.
 */
#include "content/layout/Scenery.h"

#include "content/layout/Surfaces.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EdgeMarker.h"
#include "game/kernel/FadeWall.h"
#include "game/notices/InternetConnectionChecker.h"

namespace Quillmont {

namespace {

constexpr float kObstacleHeight = 3;
constexpr float kDoorModelWidth = 4;
constexpr float kFadeDepth = 0.6f; ///< How near behind a wall the player's body comes before it fades.
constexpr Color kFadedWall{1, 1, 1, 0.45f};
constexpr float kLawnSide = 300; ///< Far beyond what any camera sees.

// Floors overlap, so each kind is drawn at a height of its own. Rugs and marks begin at 0.014.
constexpr float kLawnHeight = -0.04f;
constexpr float kFirstRoomHeight = -0.012f;
// Shared by the rooms after the first, so height separates them from the first room's floor but
// not from one another.
constexpr float kOtherRoomsHeight = 0.004f;

Palette ReadPalette(const Data& piece) {
    Palette palette;
    if (!piece.Has("colours")) return palette;
    for (const auto& [name, color] : piece["colours"].Members()) palette[name] = color.As<Color>();
    return palette;
}

// A single number scales all three axes alike; otherwise three are read. A piece without a scale
// keeps its size.
Vec3 ReadScale(const Data& piece) {
    if (!piece.Has("scale")) return kOne;
    return piece["scale"].IsNumber() ? Vec3(piece.Get<float>("scale")) : piece.Get<Vec3>("scale");
}

// The position is passed in because a repeated piece stands at other places than its "at".
void AddPiece(Object& room, const Data& piece, const Vec3& position) {
    const auto model = piece.Get<std::string>("model");
    // Keeps what follows the last slash, so "stations/door" gives "door". Without a slash, rfind
    // returns npos, and adding 1 wraps it to 0, which keeps the whole name.
    const std::string name = model.substr(model.rfind('/') + 1);
    Object& object = room.AddChild(name, position);
    object.SetLocalEuler(kUp * piece.Get("turn", 0.0f)).SetLocalScale(ReadScale(piece));
    AddModel(object, model, ReadPalette(piece));
    if (piece.Has("solid")) {
        const auto size = piece.Get<Vec2>("solid");
        // The solid is a child of the room and not of the piece, so the piece's turn and scale do
        // not reach it. Its size is given along the room's axes: a body 2 by 1 that is turned by
        // 90 degrees needs a solid of 1 by 2.
        AddObstacle(room, name + "_solid", {position, size.x, size.y});
    }
}

void Furnish(Object& room, const OfficeLayout& layout) {
    // The object's name is part of the path, so renaming a room in the plan means renaming its
    // furniture file. If the file is not there, the room just stays bare.
    const std::string file = "layouts/" + layout.Key() + "/" + room.name + ".json";
    if (!Assets::Exists(file)) return;
    AddPieces(room, Data::Load(file)["furniture"]);
}

void AddDoor(Object& room, const DoorLayout& door) {
    if (door.kind == DoorLayout::Kind::Open) return;
    const bool shut = door.kind == DoorLayout::Kind::Shut;
    Object& object = room.AddChild("door", door.position).SetLocalEuler(kUp * door.turn);
    // A door for visitors only has a solid but no model, and its solid is on the Barrier layer,
    // which is what sets it apart from a shut one.
    AddSolid(object, {door.width, kObstacleHeight, kWallThickness}, shut ? Layer::Default : Layer::Barrier);
    // The leaves are a child of their own so that the stretch does not touch the solid, which
    // already has the door's width. A door 6 wide stretches the model by 6 / 4 = 1.5.
    if (shut) AddModel(object.AddChild("leaves").SetLocalScale({door.width / kDoorModelWidth, 1, 1}), "stations/door");
}

/// Only a wall that runs across the view can hide anybody.
void MakeFading(MeshRenderer& wall, const Area& line) {
    if (line.size.x == 0) return;
    // The strip begins at the wall's line and reaches kFadeDepth along kForward: its centre lies
    // 0.3 out, with 0.3 to either side. The wall's object is added without a position, so this
    // centre serves directly as the collider's offset.
    const Area behind{line.center + kForward * (kFadeDepth / 2), line.size.x, kFadeDepth};
    wall.Self().Add<BoxCollider>(behind.Size(kObstacleHeight), behind.center).SetTrigger(true);
    auto& fade = wall.Self().Add<FadeWall>();
    fade.baseMaterial = std::make_shared<Material>();
    fade.fadeMaterial = std::make_shared<Material>(Material{.color = kFadedWall});
    wall.SetMaterial(fade.baseMaterial);
}

MeshRenderer& AddWall(Object& walls, std::string name, const Area& line, Mesh mesh) {
    // The solid and the mesh are separate objects side by side. The mesh's renderer is returned so
    // that MakeFading can add its trigger and materials there.
    AddObstacle(walls, "wall_solid", WallFootprint(line));
    return AddMesh(walls.AddChild(std::move(name)), std::move(mesh));
}

} // namespace

void AddPieces(Object& parent, const Data& pieces) {
    for (const Data& piece : pieces.Items()) {
        const bool repeats = piece.Has("repeat");
        const int count = repeats ? piece["repeat"].Get<int>("count") : 1;
        // The count includes the first copy: "at" (1, 0, 0), count 3 and step (2, 0, 0) put pieces
        // at x = 1, 3 and 5. A count of 0 places none.
        const Vec3 step = repeats ? piece["repeat"].Get<Vec3>("step") : kZero;
        for (int i = 0; i < count; ++i) AddPiece(parent, piece, piece.Get<Vec3>("at") + step * float(i));
    }
}

void AddRooms(Object& parent, const OfficeLayout& layout) {
    float floorHeight = kFirstRoomHeight;
    for (const RoomLayout& plan : layout.Rooms()) {
        Object& room = parent.AddChild(plan.name);
        AddMesh(room.AddChild("floor"), FloorMesh(plan.area, plan.floor, floorHeight));
        floorHeight = kOtherRoomsHeight;
        // A room that is not walkable still shows its floor, doors and furniture, but gets no
        // ground.
        if (plan.walkable) AddGround(room.AddChild("ground", plan.area.center), plan.area.size);
        for (const DoorLayout& door : plan.doors) AddDoor(room, door);
        Furnish(room, layout);
    }
}

void AddWalls(Object& parent, const OfficeLayout& layout) {
    Object& walls = parent.AddChild("walls");
    for (const Area& line : layout.Walls("tall")) AddWall(walls, "tall_wall", line, TallWallMesh(line));
    for (const Area& line : layout.Walls("low")) MakeFading(AddWall(walls, "low_wall", line, LowWallMesh(line)), line);
}

void AddGrounds(Object& parent, const OfficeLayout& layout) {
    // This name also makes Furnish look for grounds.json.
    Object& grounds = parent.AddChild("grounds");
    AddMesh(grounds.AddChild("lawn"), FloorMesh({kZero, kLawnSide, kLawnSide}, "lawn", kLawnHeight));
    Furnish(grounds, layout);
}

Object& AddObstacle(Object& parent, std::string name, const Area& area) {
    Object& obstacle = parent.AddChild(std::move(name), area.center);
    AddSolid(obstacle, area.Size(kObstacleHeight));
    return obstacle;
}

// `body` is in the station's own space, since its solid becomes a child of the station. `more`
// widens only the box that edge markers avoid; what people bump into stays the body alone.
Object& AddBodySolid(Object& station, const Area& body, Bounds more) {
    more.Include(body.Raised(kObstacleHeight));
    station.Add<MarkerObstacle>().box = more;
    return AddObstacle(station, "solid", body);
}

Object& AddFurniture(Object& parent, const StationLayout& layout, std::string_view model) {
    Object& root = parent.AddChild(layout.name + "_furniture").SetPose(layout.position, layout.rotation);
    AddModel(root.AddChild("model"), model);
    // The root already carries the station's pose, so the solid must be made local or the pose
    // would apply twice. A station without solids makes at() throw.
    AddObstacle(root, "solid", layout.Local(layout.solids.at(0)));
    return root;
}

Object& AddScenery(Object& root, const OfficeLayout& layout) {
    Object& scenery = root.AddChild("scenery");
    auto& sun = scenery.AddChild("sun").Add<Light>();
    sun.color = sun.white = InternetConnectionChecker::kDaylight;
    AddRooms(scenery, layout);
    AddWalls(scenery, layout);
    AddGrounds(scenery, layout);
    MakeStatic(scenery);
    return scenery;
}

} // namespace Quillmont
