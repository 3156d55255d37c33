#include "content/templates/Storage.h"

#include "content/layout/Scenery.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/Stacks.h"
#include "content/templates/TokenPiles.h"
#include "content/windows/Kit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/storage/BoxToMoneyDelieryTable.h"
#include "game/storage/StorageManager.h"
#include "game/storage/TruckController.h"

namespace Quillmont {
namespace {

constexpr Vec3 kQuarterTurn{0, 90, 0};
constexpr float kSignScale = 0.75f * kWorldCanvasScale;
constexpr int kTruckCameraPriority = 10;

Data Look() {
    return Data::Load("data/Storage.json");
}

Image& AddBoxSign(Object& parent, const Vec3& position, float width) {
    Canvas& canvas = AddWorldCanvas(parent, "sign", position, {width, 48}, CanvasSpace::FacingCamera, kSignScale);
    canvas.Self().Add<MarkerObstacle>();
    Image& plate = Kit::AddPanel(canvas, "plate", Place::Fill());
    AddImage(plate, "icon", Place::Left(7, 2, 34, 34), Sprite("box"));
    return plate;
}

BoxStorage& AddRack(Object& parent, const Area& area) {
    Object& root = AddObstacle(parent, "rack", area);
    const Vec3 shelf = AddModel(root.AddChild("model"), "stations/rack").Part("boxSlot").LocalPosition();
    auto& rack = root.Add<BoxStorage>();
    rack._boxHolder = AddStack<BoxHolder>(root, "boxes", shelf, "box_shelves", Look().Get<int>("rackCapacity"));
    // Sideways, four boxes fit on a shelf.
    rack._boxHolder->Self().SetLocalEuler(kQuarterTurn);
    rack._boxHolder->isStorage = true;
    SoundOn(root, rack._boxHolder->OnPust, "pop", Look().Get<float>("soundRange"));
    return rack;
}

StorageView& AddStorageView(Object& parent) {
    Object& root = parent.AddChild("view");
    const BarParts bar = Kit::AddBar(AddBoxSign(root, Look().Get<Vec3>("sign"), 180), "bar", Place::Fill(46, 5, 8, 9));
    auto& view = root.Add<StorageView>();
    bar.label.SetStyle(Theme::Get().price.Sized(26));
    view.AmountTxt = bar.label;
    view.progress = bar.fill;
    return view;
}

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
    rig.follow = rig.lookAt = dock.AddChild("aim", Look().Get<Vec3>("cameraAim"));
    return rig.Self();
}

} // namespace

const MeshRenderer& AddTruckBody(Object& root) {
    const MeshRenderer& model = AddModel(root.AddChild("model"), "stations/truck");
    // Small, so that a full truck is clear of the loader as soon as it pulls away.
    AddWalkerBody(root);
    auto& wheels = root.Add<TruckWheels>();
    wheels.wheels = {model.Part("frontWheels"), model.Part("rearWheels")};
    wheels.wheelRadius = Look().Get<float>("truckWheelRadius");
    return model;
}

void BuildTruck(Object& root) {
    const Data look = Look();
    const MeshRenderer& model = AddTruckBody(root);

    auto& truck = root.Add<Truck>();
    truck.amountTxt = AddText(AddBoxSign(root, look.Get<Vec3>("truckSign"), 92), "amount", Place::Fill(42, 2, 8, 6), "",
                              Theme::Get().name.Aligned(TextAlign::Center));
    truck._bookHolder = AddStack<BoxHolder>(root, "bed", model.Part("boxSlot").LocalPosition(), "truck_bed", 0);
    truck._bookHolder->isTruck = true;
    truck._bookHolder->holderSpace = HolderSpace::World;
    SoundOn(root, truck._bookHolder->OnPust, "put_paper", look.Get<float>("soundRange"));
    SoundOn(root, truck._bookHolder->OnEndPushing, "truck", look.Get<float>("soundRange"));
}

BoxToMoneyDelieryTable& BuildDeliveryTable(Object& root, const StationLayout& layout) {
    AddObstacle(root, "solid", layout.Local(layout.solids.at(0)));
    const Vec3 top = AddModel(root.AddChild("model"), "stations/delivery_table").Part("boxSlot").LocalPosition();

    auto& table = root.Add<BoxToMoneyDelieryTable>();
    table.inventoryID = layout.id;
    table.startToTransportDelaTime = Look().Get<float>("loadDelay");
    table._boxHolder = AddStack<BoxHolder>(root, "boxes", top, "box_column");
    table._tableZoneSend = AddZone<BoxHolderZoneSend>(root, "loader", layout.LocalZone("loader"));
    const CashPile pile = AddCashPile(root, layout, table);
    table._tokenHolder = pile.holder;
    table.makeToken = pile.maker;
    return table;
}

StorageManager& AddStorage(Object& parent, const OfficeLayout& layout) {
    const StationLayout station = layout.Station("storage");
    Object& root = parent.AddChild(station.name).SetPose(station.position, station.rotation);
    auto& storage = root.Add<StorageManager>();
    for (const Area& rack : station.solids) storage.boxStorageList.push_back(AddRack(root, station.Local(rack)));
    storage.view = AddStorageView(root);

    const Area entry = station.LocalZone("receive");
    storage.boxHolderZoneReceive = AddZone<BoxHolderZoneReceive>(root, "receive", entry, "receive_box");
    storage.storageBoxHolder =
        AddStack<BoxHolder>(root, "entry", entry.center + Look().Get<Vec3>("entry"), "box_column");
    storage.storageBoxHolder->_inputBookType = BookTypeOffice1::AllCharBooks;

    const StationLayout dock = layout.Station("deliveryTable");
    storage.boxToMoneyDelieryTable =
        BuildDeliveryTable(parent.AddChild(dock.name).SetPose(dock.position, dock.rotation), dock);
    storage.truckController = AddTruckQueue(parent, layout);
    storage.truckController->storageManager = storage;
    storage.truckCam = AddTruckCamera(parent, *storage.truckController->truckStayPosition);
    return storage;
}

} // namespace Quillmont
