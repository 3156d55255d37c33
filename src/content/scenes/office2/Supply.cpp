/*
 * Builds the supply side of the second office: the glass door, the book truck, one storage rack
 * for each genre and the goat that takes books. BuildSupply is the way in; it calls ProvideBooks
 * first, then hangs the truck and racks under the hidden storageManager object, while the door and
 * the goat go under a root that stays visible. StorageManager_Office2 ties them together by
 * holding the racks, the truck and the goat. Places come from the scene's layout and from
 * office2/supply.
 */
#include "content/scenes/office2/Supply.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office2/Office2Scene.h"
#include "content/templates/Items.h"
#include "content/templates/Stacks.h"
#include "content/templates/Storage.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/bookstore/Office2Door.h"
#include "game/stacks/RecycleBins.h"
#include "game/storage/BookTruck.h"
#include "game/storage/StorageManagerOffice2.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

// The short name picks the layout station, so "science" is placed at storage_science. A new row
// needs a station of that form in the scene's layout.
constexpr std::pair<BookTypeOffice1, std::string_view> kGenres[] = {
    {ScienceBook, "science"}, {MagicBook, "magic"}, {MusicBook, "music"}, {ComicBook, "comic"}};
constexpr Vec3 kAlongTheRoad{0, 90, 0};

Truck_Office2& AddBookTruck(Object& parent, const OfficeLayout& plan) {
    Object& road = parent.AddChild("road");
    Object& root = parent.AddChild("truck");
    BuildBookTruck(root);
    auto& truck = root.Get<Truck_Office2>();
    // The markers hang from the road, not from the truck, so they stay put while it drives. The
    // start marker alone is given a turn.
    truck.startPos = road.AddChild("start", plan.Point("truckStart")).SetLocalEuler(kAlongTheRoad);
    truck.stayPos = road.AddChild("stay", plan.Point("truckStay"));
    truck.endPos = road.AddChild("end", plan.Point("truckEnd"));
    truck.sendZone = AddZone<BookHolderZoneSend>(parent, "truckSend", plan.Zone("truck", "send"), "send_box");
    truck.sendZone->canSendTo = {BookCarrierKind::TruckHelper, BookCarrierKind::Player};
    return truck;
}

BookStorageLayout StorageParts(const OfficeLayout& supply) {
    return {supply.Zone("storage", "rack"), supply.Zone("storage", "receive"), supply.Zone("storage", "send")};
}

/// Two glass leaves that slide apart for whoever comes in or out.
void AddStoreDoor(Object& parent, const OfficeLayout& plan, const OfficeLayout& supply) {
    // Just the size of this area is used; the trigger sits at the door point of the scene's own
    // layout.
    const Area opening = supply.Zone("door", "trigger");
    Object& root = parent.AddChild("door", plan.Point("door"));
    AddTrigger(root, opening.Size(3));
    const Data look = Data::Load("data/Storage.json")["storeDoor"];
    for (const bool leftToRight : {false, true}) {
        // The sign mirrors the whole leaf vector: a leaf of {1, 0, 0} puts the right pivot at 1
        // and the left at -1. A height in it would be mirrored too.
        Object& pivot =
            root.AddChild(leftToRight ? "right" : "left", (leftToRight ? 1.0f : -1.0f) * look.Get<Vec3>("leaf"));
        Object& leaf = pivot.AddChild("leaf").SetLocalScale(look.Get<Vec3>("leafScale"));
        AddModel(leaf, "stations/glass_leaf").Self().SetLocalEuler({0, leftToRight ? 180.0f : 0.0f, 0});
        // Both components sit on the root beside the shared trigger, and each moves its own leaf.
        auto& door = root.Add<Office2Door>();
        door.door = leaf;
        door.leftToRight = leftToRight;
        door.moveScale = look.Get<float>("slide");
        door.duration = look.Get<float>("duration");
    }
}

/// A goat by the wall, which eats the books that are brought to the zone in front of it.
RecycleGoat& AddBookTrash(Object& parent, const OfficeLayout& supply) {
    const Data look = Data::Load("data/Storage.json")["bookTrash"];
    Object& root = parent.AddChild("trash");
    auto& trash = root.Add<RecycleGoat>();
    const Area stall = supply.Zone("trash", "goat");
    // Turn and scale go on the inner figure, so they leave the stall's obstacle as the layout
    // sizes it.
    Object& goat = AddObstacle(root, "goat", stall)
                       .AddChild("figure")
                       .SetLocalEuler(look.Get<Vec3>("turn"))
                       .SetLocalScale(look.Get<float>("scale"));
    AddModel(goat, "people/goat");
    trash.zone = AddZone<RecycleGoatZone>(root, "zone", supply.Zone("trash", "zone"), "bin");
    trash.zone->anim = goat.Add<Animator>("goat");
    Object& mouth = goat.AddChild("mouth", look.Get<Vec3>("mouth"));
    trash.zone->ps = AddEffect(mouth, "sparkle");
    trash.zone->SetHolder(AddStack<BookHolder>(mouth, "meal", kZero, "book_column"));
    return trash;
}

} // namespace

void BuildSupply(Office2Scene& scene) {
    const OfficeLayout supply("office2/supply");
    ProvideBooks(scene.office2);
    Object& root = scene.root.AddChild("supply");
    AddStoreDoor(root, scene.layout, supply);

    // Out of the store until the mission that hires the truck's helper shows it: the storages and the truck come then.
    Object& storage = scene.root.AddChild("storageManager").Hide();
    auto& manager = storage.Add<StorageManager_Office2>();
    scene.office2.storageManager = manager;
    const BookStorageLayout parts = StorageParts(supply);
    for (const auto& [genre, name] : kGenres) {
        const StationLayout place = scene.layout.Station(fmt::format("storage_{}", name));
        BookStorage& rack = AddBookStorage(storage, place.position, genre, parts);
        // The key comes from NameOf, not from the table's short name, so renaming a station leaves
        // the counter's key as it was.
        rack.countKey = fmt::format("{}Counter_Office2", NameOf(genre));
        manager.allStorages.push_back(rack);
    }
    manager.truck = AddBookTruck(storage, scene.layout);
    manager.trash = AddBookTrash(root, supply);
}

} // namespace Quillmont
