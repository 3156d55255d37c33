/*
 * Sets up the toy corner: recipes for the toys, the shelves, the receive area, the truck with its
 * road, the sign and the customers. ToyStoreController is made early, and BuildToyCorner hands it
 * the shelves, the area and the truck as they are built; the delivery scene points back to it.
 * Most of the code runs once, at building time. The exception is TruckInView, which watches the
 * truck on each late update and switches a second camera rig on and off.
 */
#include "content/scenes/office2/ToyCorner.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office2/Office2Scene.h"
#include "content/templates/Customers.h"
#include "content/templates/Items.h"
#include "content/templates/Stacks.h"
#include "content/templates/Storage.h"
#include "content/templates/ZoneViews.h"
#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/bookstore/ToyStore.h"
#include "game/customers/CustomerOffice2Toy.h"
#include "game/player/PlayerMovementController.h"
#include "game/stations/Juice.h"
#include "game/stations/ToyShelf.h"

namespace Quillmont {
namespace {

// Width along the shelf, then depth from back to face.
constexpr Vec2 kShelfBody{2.9f, 0.9f};
constexpr int kShelfCapacity = 12;
constexpr Vec2 kSlotStep{0.65f, 0.85f}; ///< Between neighbours along a board, and between boards.
constexpr float kPointSide = 0.7f;
constexpr float kPointOut = 0.8f; ///< From the shelf's face.
/// The shelves face the store's front.
constexpr Vec3 kFacingFront{0, 180, 0};

void ProvideToys(Office2Model& store) {
    // Pairs each factory member of the model with the name of its toy: "bear" gives the recipe
    // toy_bear and the model items/toys/bear. A new toy needs a factory member and a row here.
    const std::pair<ObjectFactory Office2Model::*, std::string_view> kinds[] = {
        {&Office2Model::toyFactoryAbajour, "abajour"}, {&Office2Model::toyFactoryAngel, "angel"},
        {&Office2Model::toyFactoryBear, "bear"},       {&Office2Model::toyFactoryCar, "car"},
        {&Office2Model::toyFactoryClock, "clock"},     {&Office2Model::toyFactoryDoll, "doll"},
        {&Office2Model::toyFactoryEarth, "earth"},     {&Office2Model::toyFactoryFlower, "flower"},
        {&Office2Model::toyFactoryLego, "lego"},       {&Office2Model::toyFactoryPlane, "plane"},
    };
    for (const auto& [factory, name] : kinds) {
        // A string of its own, copied into the recipe's lambda, because this local ends with each
        // pass of the loop while the recipe stays in the store.
        const std::string model = fmt::format("items/toys/{}", name);
        (store.*factory).recipe = {fmt::format("toy_{}", name), [model](Object& root) { BuildToyOf(root, model); }};
    }
}

// The root is turned half round, so what is placed at +z here, such as the customer points, ends
// up on the side of the store's front. The index goes into the object's name and nothing else.
ToyShelf& AddToyShelf(Object& parent, const Vec3& position, const Area& front, int index) {
    Object& root = parent.AddChild(fmt::format("toyShelf{}", index), position).SetLocalEuler(kFacingFront);
    AddBodySolid(root, {kZero, kShelfBody.x, kShelfBody.y});
    const MeshRenderer& model = AddModel(root.AddChild("model"), "stations/toy_shelf");
    root.Add<SpringUp>();

    auto& shelf = root.Add<ToyShelf>();
    shelf._toyHolder =
        AddStack<ToyHolder>(root, "toys", model.Part("toySlot").LocalPosition(), "toy_shelf", kShelfCapacity);
    // Every kind gets the room of the first.
    const Vec3 slot = ModelBounds("items/toys/abajour").Size();
    shelf._toyHolder->slotSize = slot;
    // The slot's size is taken off so that size plus offset gives the step. For a slot 0.5 wide
    // and 0.6 high, the offset across is 0.65 - 0.5 = 0.15, and the one down is -0.85 - 0.6 =
    // -1.45; adding 0.6 back gives -0.85, one board lower.
    shelf._toyHolder->organizer._offset = {kSlotStep.x - slot.x, -kSlotStep.y - slot.y, 0};
    // Sending and receiving share the same front area, so whoever stands there is in reach of both
    // zones.
    shelf._tableZoneSend = AddZone<ToyHolderZoneSend>(root, "send", front);
    shelf._tableZoneRecieve = AddZone<Zone>(root, "receive", front);
    shelf.customerPointParent = root.AddChild("customerPoints");
    shelf.customerPointReserved = root.AddChild("reservedPoints");
    // Two places, at x -0.7 and 0.7, both at z 0.9 / 2 + 0.8 = 1.25. The reserved parent starts
    // out empty.
    for (const float side : {-kPointSide, kPointSide})
        shelf.customerPointParent->AddChild("point", {side, 0, kShelfBody.y / 2 + kPointOut});
    return shelf;
}

/// A board in the corner's colours with its name, on its back wall, as over the genre areas.
void AddToySign(Object& parent, const Vec3& at) {
    constexpr Vec2 kPixels{230, 70};
    constexpr float kHeight = 4.2f;
    const Theme& theme = Theme::Get();
    // The last argument turns pixels into world units: 230 pixels span 4.4, so the 70 pixels of
    // height come to about 1.34.
    Canvas& canvas = AddWorldCanvas(parent, "sign", at + kUp * kHeight, kPixels, CanvasSpace::World, 4.4f / kPixels.x);
    const Image& board = AddShape(canvas, "board", Place::Fill(),
                                  {.face = Color::Hex(0x2F7BF5),
                                   .radius = 18,
                                   .edge = Color::Hex(0x1F5BC4),
                                   .edgeHeight = 8,
                                   .outline = theme.ink,
                                   .outlineWidth = 3});
    AddImage(board, "bear", Place::Left(8, -2, 54, 54), Sprite::Portrait("items/toys/bear"));
    // The inset of 64 clears the bear, which starts at 8 and is 54 wide, so ends at 62.
    AddLocalizedText(board, "name", Place::Fill(64, 4, 12, 12), "ToyCornerSign", theme.title.Sized(34));
}

/// The toy truck parks on the road, below what the game's view shows of the corner. While it comes in and hands its
/// order over, the view slides down toward the road, keeping the player in it, and goes back as the truck pulls away.
class TruckInView final : public Component {
public:
    /// Along the view's own slope, so that the corner's receive area and the truck's stop are both in the picture.
    static constexpr Vec3 kShift{0, 0, -8};

    TruckInView(ToyStoreTruck& truck, CameraRig& rig) : _truck(truck), _rig(rig) {}

private:
    void OnLateUpdate() override {
        // True from the moment the truck leaves its start until its order object is hidden, even
        // if the truck is still on the road then. A missing truck or order counts as not arriving,
        // which puts the view back.
        const bool arriving =
            _truck && !_truck->IsAtStart() && _truck->toyOrderAnim && _truck->toyOrderAnim->Self().IsActive();
        // Switches just on a change, so the rig isn't set active again on every update.
        if (_rig && _rig->Self().IsActive() != arriving) _rig->Self().SetActive(arriving);
    }

    Ref<ToyStoreTruck> _truck;
    Ref<CameraRig> _rig;
};

void AddTruckView(Object& parent, ToyStoreTruck& truck, Object& player) {
    auto& rig = parent.AddChild("truckView").Hide().Add<CameraRig>();
    // Every other takeover outranks it; it wins over the game's view only by coming later.
    rig.priority = 0;
    rig.follow = rig.lookAt = player;
    // Position and aim move by the same vector, so the view slides 8 towards -z without changing
    // its angle.
    rig.offset += TruckInView::kShift;
    rig.aimOffset += TruckInView::kShift;
    // The watcher sits on the truck, not on the rig: it has to keep running while the rig is
    // switched off, to switch it on again.
    truck.Self().Add<TruckInView>(truck, rig);
}

void AddToyCustomers(Office2Scene& scene, ToyStoreController& controller) {
    auto& spawner = controller.Self().AddChild("customers").Add<CustomerManagerOffice2_Toy>();
    spawner.customerTemplate.recipe = {"toyCustomer", BuildToyCustomer};
    spawner.createTime = Data::Load("data/offices/Office2Customers.json").Get<int>("toyCreateTime");
    spawner.customerSpawnPoint = spawner.Self().AddChild("in", scene.layout.Point("customerSpawn"));
    spawner.customerExitPoint = spawner.Self().AddChild("out", scene.layout.Point("customerExit"));
}

} // namespace

void BuildToyCorner(Office2Scene& scene) {
    const OfficeLayout plan("office2/toys");
    ProvideToys(scene.office2);
    Object& root = scene.root.AddChild("toyCorner");
    auto& controller = root.Add<ToyStoreController>();

    const Area front = plan.Zone("shelf", "front");
    int index = 0;
    // The list keeps the layout's order of points, and every shelf gets the same front area, taken
    // relative to itself.
    for (const Vec3& at : plan.Points("shelves"))
        controller.toyShelfList.emplace_back(AddToyShelf(root, at, front, index++));

    auto& area = AddZone<ToyReciveArea>(root, "receiveArea", plan.Zone("receive", "area"), "receive_box");
    controller.toyReciveArea = area;
    auto& show = area.Self().Add<ToyDeliveryScene>();
    show.controller = controller;

    Object& road = root.AddChild("road");
    ToyStoreTruck& truck = BuildToyTruck(root.AddChild("truck"));
    truck.startPos = road.AddChild("start", plan.Point("truckStart")).SetLocalEuler({0, -90, 0});
    truck.deliverPos = road.AddChild("deliver", plan.Point("truckDeliver")).SetLocalEuler({0, -90, 0});
    // Faces the opposite way from the start and deliver markers, 90 against -90.
    truck.endPos = road.AddChild("end", plan.Point("truckEnd")).SetLocalEuler({0, 90, 0});
    controller.truck = truck;
    AddTruckView(root, truck, scene.model.player->Self());

    AddToySign(root, plan.Point("sign"));
    AddToyCustomers(scene, controller);
}

} // namespace Quillmont
