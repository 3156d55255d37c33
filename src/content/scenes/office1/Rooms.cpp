/*
 * Furnishes the side rooms and sets out the floor rings that open windows: helpers, manager,
 * supplies, VIP and locker room. Rings take their place and width from the layout. Cameras and the
 * VIP zone are also stored in the office's records, where other builders and game code can reach
 * them. The locker room is built complete but shut, and a mission opens it later. A cat on a round
 * of points is added last.
 */
#include "content/scenes/office1/Rooms.h"

#include "content/layout/Scenery.h"
#include "content/layout/Surfaces.h"
#include "content/templates/Blockers.h"
#include "content/templates/Figure.h"
#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/skins/LockerroomPopup.h"
#include "game/zones/AdUpgradeZones.h"
#include "game/zones/DialogZones.h"
#include "game/zones/Props.h"

namespace Quillmont {
namespace {

constexpr float kCatSpeed = 1.8f;

// The zone that sells this room lies inside it, so the rope runs behind that zone and not across the door.
void AddManagerRoom(OfficeScene& scene) {
    AddFurniture(scene.root, scene.layout.Station("manager"), "stations/manager_desk");
    AddSwingDoor(scene.root, scene.layout.Room("manager").doors.at(0));
    // The rope is passed off as a shut door as wide as its prop, so the ordinary blocker can be
    // used away from the doorway.
    const Area rope = scene.layout.Prop("managerRope");
    AddBlocker(scene.root, "manager", {rope.center, rope.size.x, 0, DoorLayout::Kind::Shut}, "stations/lock_line");
}

template <class Ring>
Ring& AddDialogRing(OfficeScene& scene, const std::string& station, std::string_view icon) {
    const Area area = scene.layout.Station(station).Zone("window");
    auto& ring = AddZone<Ring>(scene.root, station + "_ring", area);
    AddWindowRing(ring.Self(), area.size.x, icon);
    return ring;
}

void AddDialogRings(Office1Scene& scene) {
    auto& helpers = AddDialogRing<HelperUpgradeZone>(scene, "hr", "hire");
    auto& manager = AddDialogRing<ManagerUpgradeZone>(scene, "manager", "shoe");
    AddDialogRing<SupplyUpgradeZone>(scene, "supply", "monitor");
    // The same camera goes to the ring and to the office record, so both refer to one object. The
    // supply ring gets none.
    helpers.camera = scene.office1.helperCam =
        AddRoomCamera(scene.root, "helperCam", scene.layout.Room("hr").area.center);
    manager.camera = scene.office1.managerCam =
        AddRoomCamera(scene.root, "managerCam", scene.layout.Room("manager").area.center);
}

void AddVipRing(OfficeScene& scene) {
    const Area area = scene.layout.Station("vip").Zone("window");
    auto& zone = AddZone<VIPHelperUnlockZone>(scene.root, "vip_ring", area);
    zone.view = AddZoneRing(zone.Self(), area.size.x);
    AddImage(*zone.view->icon->Self().Parent(), "crown", Place::Top(0, 18, 76, 76), Sprite("crown"));
    // `AddVipLounge` reads this later to hang its seat trigger on the zone.
    scene.model.VIPHelperZone = zone;
}

/// Shut until its mission comes; then its door swings open for the player, and its ring opens the window.
void AddLockerRoom(OfficeScene& scene) {
    const RoomLayout room = scene.layout.Room("locker");
    Object& root = scene.root.AddChild("lockerRoom");
    const DoorLayout& door = room.doors.at(0);
    Object& shut = root.AddChild("shut", door.position).SetLocalEuler(kUp * door.turn);
    AddSolid(shut, {door.width, 3, kWallThickness});
    // The leaves are scaled by width over 4: a door 4 wide keeps the model's size, one 2 wide gets
    // half. The scale sits on a child, so the solid, which already has the true width, is not
    // stretched as well.
    AddModel(shut.AddChild("leaves").SetLocalScale({door.width / 4, 1, 1}), "stations/door");
    AddSwingDoor(root, door);
    // Just one of the two doors may be in place at a time. This one and `zone` wait hidden until
    // the `GetSkin` mission shows them and hides `shut`.
    root.FindChild("swing_door")->Hide();

    const Area area = scene.layout.Zone("locker", "window");
    auto& zone = AddZone<ShowSkinZone>(root, "zone", area);
    AddWindowRing(zone.Self(), area.size.x, "shirt");
    zone.targetPoint = zone.Self().AddChild("target");
    zone.Self().Hide();
    scene.model.skinRoomCam = AddRoomCamera(root, "lockerCam", room.area.center);
}

// Needs at least one point, since the cat starts at the first. The points become children in
// layout order, below a parent of their own, so that the cat is not taken for one of them.
void AddCat(Object& root, const std::vector<Vec3>& round) {
    auto& system = root.Add<CatMouseSystem>();
    system.pointParent = root.AddChild("points");
    for (const Vec3& point : round) system.pointParent->AddChild("point", point);

    Object& cat = root.AddChild("cat", round.at(0));
    AddFigure(cat, "cat", "cat");
    cat.Add<NavAgent>().speed = kCatSpeed;
    system.cat = cat.Add<FollowerpointObject>();
}

} // namespace

void BuildRooms(Office1Scene& scene) {
    AddBlocker(scene.root, "hr", scene.layout.Room("hr").doors.at(0), "stations/lock_line");
    AddManagerRoom(scene);
    AddFurniture(scene.root, scene.layout.Station("supply"), "stations/supply_shelf");
    AddDialogRings(scene);
    AddVipRing(scene);
    AddLockerRoom(scene);
    AddCat(scene.root.AddChild("cat_round"), scene.layout.Points("cat"));
}

} // namespace Quillmont
