/*
 * Builds the places where boxes and books are stored and the trucks that carry them. The office
 * storage is the hub: it joins racks, an entry stack, a delivery table, a queue of trucks and a
 * camera, and hands each to the storage manager. The three truck templates share a model with
 * rolling wheels and differ in what they carry. Book racks are built one genre at a time, with
 * separate zones for putting in and taking out. Sizes, offsets, colours and timings come mostly
 * from one data file.
 */
#include "content/templates/Storage.h"

#include "content/layout/Scenery.h"
#include "content/templates/Items.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/Stacks.h"
#include "content/templates/TokenPiles.h"
#include "content/windows/Kit.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/bookstore/ToyStore.h"
#include "game/storage/BookStorage.h"
#include "game/storage/BookTruck.h"
#include "game/storage/BoxToMoneyDelieryTable.h"
#include "game/storage/StorageManager.h"
#include "game/storage/TruckController.h"

namespace Quillmont {
namespace {

constexpr Vec3 kQuarterTurn{0, 90, 0};
// Signs are drawn at three quarters of the usual world scale, so a 180-pixel sign is as wide as
// 135 pixels elsewhere. The `scale` argument of a sign multiplies this further.
constexpr float kSignScale = 0.75f * kWorldCanvasScale;
constexpr int kTruckCameraPriority = 10;

Data Look() {
    return Data::Load("data/Storage.json");
}

// Returns the plate and not the canvas, so that callers put their text or bar beside the icon.
Image& AddSign(Object& parent, const Vec3& position, float width, Sprite icon, float scale = 1) {
    Canvas& canvas =
        AddWorldCanvas(parent, "sign", position, {width, 48}, CanvasSpace::FacingCamera, kSignScale * scale);
    canvas.Self().Add<MarkerObstacle>();
    Image& plate = Kit::AddPanel(canvas, "plate", Place::Fill());
    AddImage(plate, "icon", Place::Left(7, 2, 34, 34), icon);
    return plate;
}

BoxStorage& AddRack(Object& parent, const Area& area) {
    Object& root = AddObstacle(parent, "rack", area);
    // The model's own slot tells where the boxes lie. The model stands at the root's origin, so
    // the slot's local position also holds for a stack placed directly on the root.
    const Vec3 shelf = AddModel(root.AddChild("model"), "stations/rack").Part("boxSlot").LocalPosition();
    auto& rack = root.Add<BoxStorage>();
    rack._boxHolder = AddStack<BoxHolder>(root, "boxes", shelf, "box_shelves", Look().Get<int>("rackCapacity"));
    // Sideways, four boxes fit on a shelf.
    rack._boxHolder->Self().SetLocalEuler(kQuarterTurn);
    // Marks the holder as a storage, which the holders on trucks and on the delivery table are
    // not.
    rack._boxHolder->isStorage = true;
    SoundOn(root, rack._boxHolder->OnPust, "pop", Look().Get<float>("soundRange"));
    return rack;
}

StorageView& AddStorageView(Object& parent, const Vec3& position, float width, Sprite icon, float scale = 1) {
    Object& root = parent.AddChild("view");
    // The bar starts 46 pixels from the left, which clears the icon: that begins at 7 and is 34
    // wide, so it ends at 41.
    const BarParts bar = Kit::AddBar(AddSign(root, position, width, icon, scale), "bar", Place::Fill(46, 5, 8, 9));
    auto& view = root.Add<StorageView>();
    bar.label.SetStyle(Theme::Get().price.Sized(26));
    view.AmountTxt = bar.label;
    view.progress = bar.fill;
    return view;
}

// The three points come from the layout as they are, in the space of `parent`, since the child
// that holds them has no offset. Only the spawn point is turned, so a truck's heading has to be
// taken from there.
TruckController& AddTruckQueue(Object& parent, const OfficeLayout& layout) {
    Object& root = parent.AddChild("trucks");
    auto& trucks = root.Add<TruckController>();
    trucks.truckSpawnPosition = root.AddChild("spawn", layout.Point("truckSpawn")).SetLocalEuler(kQuarterTurn);
    trucks.truckStayPosition = root.AddChild("stay", layout.Point("truckStay"));
    trucks.truckExitPosition = root.AddChild("exit", layout.Point("truckExit"));
    return trucks;
}

Object& AddTruckCamera(Object& parent, Object& dock) {
    auto& rig = parent.AddChild("truckCam").Hide().Add<CameraRig>();
    rig.priority = kTruckCameraPriority;
    // The rig follows and looks at the same object, a child of the dock, so moving the dock moves
    // the shot with it.
    rig.follow = rig.lookAt = dock.AddChild("aim", Look().Get<Vec3>("cameraAim"));
    return rig.Self();
}

// Shared by all trucks. The model must have the parts "frontWheels" and "rearWheels", and the
// wheel radius from the data has to match them or the wheels will seem to slip. An empty palette
// passes no colours of its own.
const MeshRenderer& AddTruckModel(Object& root, const Palette& colours) {
    const MeshRenderer& model = AddModel(root.AddChild("model"), "stations/truck", colours);
    auto& wheels = root.Add<TruckWheels>();
    wheels.wheels = {model.Part("frontWheels"), model.Part("rearWheels")};
    wheels.wheelRadius = Look().Get<float>("truckWheelRadius");
    return model;
}

} // namespace

void BuildTruck(Object& root) {
    const Data look = Look();
    const MeshRenderer& model = AddTruckModel(root, {});
    // Small, so that a full truck is clear of the loader as soon as it pulls away.
    AddWalkerBody(root);

    auto& truck = root.Add<Truck>();
    truck.amountTxt = AddText(AddSign(root, look.Get<Vec3>("truckSign"), 92, Sprite("box")), "amount",
                              Place::Fill(42, 2, 8, 6), "", Theme::Get().name.Aligned(TextAlign::Center));
    // A capacity of 0 is not `kUnlimited`, which is -1, so the bed starts limited, with room for
    // nothing until its capacity is set for a load.
    truck._bookHolder = AddStack<BoxHolder>(root, "bed", model.Part("boxSlot").LocalPosition(), "truck_bed", 0);
    truck._bookHolder->isTruck = true;
    truck._bookHolder->holderSpace = HolderSpace::World;
    SoundOn(root, truck._bookHolder->OnPust, "put_paper", look.Get<float>("soundRange"));
    // A second source on the same root: one sound for each push, another when the pushing ends.
    SoundOn(root, truck._bookHolder->OnEndPushing, "truck", look.Get<float>("soundRange"));
}

// The root must already stand at the station's pose, because solids and zones are converted to the
// station's own space. The station needs at least one solid; the first becomes the table's
// obstacle, and any others are ignored.
BoxToMoneyDelieryTable& BuildDeliveryTable(Object& root, const StationLayout& layout) {
    AddObstacle(root, "solid", layout.Local(layout.solids.at(0)));
    const Vec3 top = AddModel(root.AddChild("model"), "stations/delivery_table").Part("boxSlot").LocalPosition();

    auto& table = root.Add<BoxToMoneyDelieryTable>();
    table.inventoryID = layout.id;
    table.startToTransportDelaTime = Look().Get<float>("loadDelay");
    // With no capacity given, the table's stack is unlimited.
    table._boxHolder = AddStack<BoxHolder>(root, "boxes", top, "box_column");
    table._tableZoneSend = AddZone<BoxHolderZoneSend>(root, "loader", layout.LocalZone("loader"));
    // The pile gives both the holder of the money and its maker, and the table needs the two from
    // the same pile.
    const CashPile pile = AddCashPile(root, layout, table);
    table._tokenHolder = pile.holder;
    table.makeToken = pile.maker;
    return table;
}

// Reads two stations and three truck points from the layout. The racks go under the storage's root
// and use its local space, while the table, the trucks and the camera go under `parent`.
StorageManager& AddStorage(Object& parent, const OfficeLayout& layout) {
    const StationLayout station = layout.Station("storage");
    Object& root = parent.AddChild(station.name).SetPose(station.position, station.rotation);
    auto& storage = root.Add<StorageManager>();
    // One rack for each solid of the station, in the layout's order, so the floor plan alone
    // decides how many there are.
    for (const Area& rack : station.solids) storage.boxStorageList.push_back(AddRack(root, station.Local(rack)));
    storage.view = AddStorageView(root, Look().Get<Vec3>("sign"), 180, Sprite("box"));

    const Area entry = station.LocalZone("receive");
    storage.boxHolderZoneReceive = AddZone<BoxHolderZoneReceive>(root, "receive", entry, "receive_box");
    // The entry stack is placed from the middle of the receiving zone, so it moves with that zone
    // when the plan changes.
    storage.storageBoxHolder =
        AddStack<BoxHolder>(root, "entry", entry.center + Look().Get<Vec3>("entry"), "box_column");
    storage.storageBoxHolder->_inputBookType = BookTypeOffice1::AllCharBooks;

    const StationLayout dock = layout.Station("deliveryTable");
    // Placed under `parent` and not under the storage, because the dock's pose would otherwise be
    // added to the storage's.
    storage.boxToMoneyDelieryTable =
        BuildDeliveryTable(parent.AddChild(dock.name).SetPose(dock.position, dock.rotation), dock);
    storage.truckController = AddTruckQueue(parent, layout);
    storage.truckController->storageManager = storage;
    // The queue must exist by now, since the camera aims at the spot where its trucks stop.
    storage.truckCam = AddTruckCamera(parent, *storage.truckController->truckStayPosition);
    return storage;
}

// Brings a fixed load of books. The load, the delay before it starts and the length of its drive
// come from the "bookTruck" section, while the sound range is shared by the whole file.
void BuildBookTruck(Object& root) {
    const Data look = Look()["bookTruck"];
    const Data paint = look["colours"];
    const Palette colours{{"cab", paint.Get<Color>("cab")}, {"badge", paint.Get<Color>("badge")}};
    const MeshRenderer& model = AddTruckModel(root, colours);
    auto& truck = root.Add<Truck_Office2>();
    truck.delayToStartMove = look.Get<float>("delay");
    truck.durationToArrive = look.Get<float>("drive");
    truck.truckBookCount = look.Get<int>("load");
    // The bed lies along the world's axes while the truck drives along x, so that its books are spaced by their sizes.
    Object& bed = root.AddChild("bed", model.Part("boxSlot").LocalPosition()).SetLocalEuler({0, -90, 0});
    truck.bookHolder = AddStack<BookHolder>(bed, "books", kZero, "truck_books");
    // The books take no animation, and the stack sits at the bed's origin so that it takes over
    // the bed's turn.
    truck.bookHolder->animationType = AnimationType::NoAnimatiom;
    // Tied to the pop, so it is heard as books leave the truck and not as they are loaded.
    SoundOn(root, truck.bookHolder->OnPop, "put_paper", Look().Get<float>("soundRange"));
}

// Carries one toy order as an animated model in place of a stack, so it has no holder, no capacity
// and no sound of its own here.
ToyStoreTruck& BuildToyTruck(Object& root) {
    const Data look = Look()["toyTruck"];
    const Data paint = look["colours"];
    const Palette colours{{"cab", paint.Get<Color>("cab")}, {"badge", paint.Get<Color>("badge")}};
    const MeshRenderer& model = AddTruckModel(root, colours);
    auto& truck = root.Add<ToyStoreTruck>();
    truck.moveDuration = look.Get<float>("drive");
    // The offset is added to the slot's position, so the order keeps its place on the bed if the
    // model's slot moves.
    Object& order = root.AddChild("order", model.Part("boxSlot").LocalPosition() + look.Get<Vec3>("order"));
    AddModel(order, "stations/toy_order");
    truck.toyOrderAnim = order.Add<Animator>("toy_order");
    return truck;
}

// The root stands at `position`, and the rack, zones and sign are placed relative to it.
BookStorage& AddBookStorage(Object& parent, const Vec3& position, BookTypeOffice1 genre,
                            const BookStorageLayout& layout) {
    const Data look = Look()["bookRack"];
    // The genre's name is the key for both the object's name and the frame's colour, so a new
    // genre needs an entry under "names" and one under "colours".
    const std::string name = fmt::format("storage_{}", look["names"].Get<std::string>(NameOf(genre)));
    Object& root = parent.AddChild(name, position);
    AddObstacle(root, "solid", layout.rack);
    const Palette colours{{"frame", look["colours"].Get<Color>(NameOf(genre))}};
    const MeshRenderer& model = AddModel(root.AddChild("model", layout.rack.center), "stations/book_rack", colours);

    auto& storage = root.Add<BookStorage>();
    // The stack hangs on the model, which already stands at the rack's centre, so the slot's
    // position is used without adding that centre.
    storage._holder = AddStack<BookHolder>(model.Self(), "books", model.Part("bookSlot").LocalPosition(), "book_rack",
                                           look.Get<int>("capacity"));
    storage._holder->type = genre;
    storage._holder->isStorage = true;
    storage._holder->_customVector = look.Get<Vec3>("bookTurn");
    storage._holder->_customSize = Vec3(look.Get<float>("bookScale"));
    storage._reciveZone = AddZone<BookHolderZoneReceive>(root, "receive", layout.receive, "receive_box");
    // The two zones split the work: truck helpers only fill the rack and shelf helpers only empty
    // it, while the player may do both. Adding a helper to the wrong list would let him undo the
    // other's work.
    storage._reciveZone->canReceiveFrom = {BookCarrierKind::TruckHelper, BookCarrierKind::Player};
    storage._sendZone = AddZone<BookHolderZoneSend>(root, "send", layout.send, "send_box");
    storage._sendZone->canSendTo = {BookCarrierKind::ShelfHelper, BookCarrierKind::Player};
    // Its sign stands on the pavement side of the shop window, below the rack as the camera sees it: above the rack it
    // hid the books, and behind the glass the window posts hid the sign.
    storage.view = AddStorageView(root, layout.rack.center + look.Get<Vec3>("sign"), look.Get<float>("signWidth"),
                                  Sprite("book"), look.Get<float>("signScale"));
    // The range is read from the top of the data, not from the "bookRack" section that `look`
    // holds.
    SoundOn(root, storage._holder->OnPust, "pop", Look().Get<float>("soundRange"));
    return storage;
}

} // namespace Quillmont
