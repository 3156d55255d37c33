/*
 * Builds the packing table for street orders and the vehicles that queue for them. The scene-level
 * BuildStreetOrders stores a recipe and registers the zone that sells the station. When the recipe
 * runs, the other overload sets up the table: four genre piles, the box show, the packer with his
 * ring, the cash pile and the vehicle pool. The pool holds recipes of its own, so cars and
 * motorcycles are built later, each with load slots and an order panel. Sizes, speeds and counts
 * come from the data that Look loads.
 */
#include "content/scenes/office2/StreetOrders.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office/Roster.h"
#include "content/scenes/office2/Office2Scene.h"
#include "content/templates/Customers.h"
#include "content/templates/Figure.h"
#include "content/templates/ProgressRing.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/Stacks.h"
#include "content/templates/TokenPiles.h"
#include "content/windows/Kit.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/bookstore/OutdoorPackingSystem.h"
#include "game/bookstore/OutdoorVehicles.h"
#include "game/bookstore/ShelfAreaUnlockzones.h"
#include "game/boosters/ActiveBoosterReaction.h"
#include "game/customers/PackingBox.h"
#include "game/office/Office2Controller.h"
#include "game/stacks/BookHolder.h"
#include "game/stacks/TokenZones.h"
#include "game/storage/TruckController.h"

namespace Quillmont {
namespace {

constexpr std::string_view kStation = "outdoorOrders";
// The position in this list is the genre's index throughout: in the panel's rows, in the table's
// holders and in kOrderGenres. All of them must keep the same order.
constexpr std::array<std::string_view, 4> kGenreNames{"science", "magic", "music", "comic"};
constexpr Vec3 kAlongTheRoad{0, 90, 0}; ///< Turns a model that faces +z to drive along +x.
constexpr float kPanelScale = 0.7f * kWorldCanvasScale;
constexpr float kPanelWidth = 132;
constexpr float kRowHeight = 40;
constexpr float kPanelPadding = 8;
constexpr float kRingPixels = 64;
constexpr float kSoundRange = 14;

// Asked for again wherever it is needed, so that BuildCar and BuildMotorcycle can be plain
// functions that capture nothing.
Data Look() {
    return Data::Load("data/StreetOrders.json");
}

// Padding above and below plus the rows: one row gives a height of 56, four give 176.
Vec2 PanelSize(int rows) {
    return {kPanelWidth, 2 * kPanelPadding + float(rows) * kRowHeight};
}

/// The order panel: a card whose rows, one for each genre ordered, show the genre's book and the count loaded.
void AddOrderPanel(OutdoorVehicle& vehicle, const Vec3& at) {
    Object& root = vehicle.Self();
    auto& order = root.Add<OutdoorVehicleOrder>();
    Object& box = root.AddChild("order", at);
    Canvas& canvas = AddWorldCanvas(box, "panel", kZero, PanelSize(4), CanvasSpace::FacingCamera, kPanelScale);
    // The card grows upwards from its bottom edge, so that a longer order never covers more of the vehicle.
    Image& card = Kit::AddPanel(canvas, "card", Place::Bottom(0, 0, kPanelWidth, PanelSize(4).y).Pivot(0.5f, 0));
    auto& panel = canvas.Self().Add<OutdoorVehicleOrderCanvas>();
    panel.bgRect = card.Self().Get<RectTransform>();
    // Sizes are stored from index 0, so an order of three genres finds its card size, 136 high, at
    // index 2.
    for (int rows = 1; rows <= 4; ++rows) panel.ordersBgSize.at(size_t(rows - 1)) = PanelSize(rows);
    LayoutGroup& list = AddColumn(card, "rows", Place::Fill(kPanelPadding), {.alignment = {0.5f, 1}});
    const TextStyle style = Theme::Get().name.Sized(24);
    for (size_t genre = 0; genre < kGenreNames.size(); ++genre) {
        const std::string name(kGenreNames[genre]);
        Object& row = AddShape(list, name, Place::Sized(kPanelWidth - 2 * kPanelPadding, kRowHeight), {}).Self();
        AddImage(row, "icon", Place::Left(2, 0, 34, 34), Sprite(fmt::format("book_{}", name)));
        // Count and row are stored under the same genre index, so that the panel can fill in or
        // hide a genre by itself.
        panel.orderCount.at(genre) = AddText(row, "count", Place::Fill(44, 0, 4, 0), "0/0", style);
        panel.orderMainObjects.at(genre) = row;
    }
    order.orderBox = box;
    order.orderCanvas = panel;
    vehicle.vehicleBookOrder = order;
}

/// The vehicle's own frame drives along +x, so that braking tilts it about z; its model is turned into that frame.
template <class Kind>
void BuildVehicle(Object& root, std::string_view model, const Data& look) {
    // Kind has to be an OutdoorVehicle, since AddOrderPanel takes it as one and stores the order
    // in it.
    auto& vehicle = root.Add<Kind>();
    // The paints are shared by both vehicles and lie at the top of the data, while look is only
    // the part for this vehicle.
    std::vector<Color> paints = Look().Get<std::vector<Color>>("paints");
    const Palette colours{{"paint", Random::Pick(paints)}};
    const MeshRenderer& body =
        AddModel(root.AddChild("model").SetLocalEuler(kAlongTheRoad), fmt::format("stations/{}", model), colours);
    auto& wheels = body.Self().Add<TruckWheels>();
    wheels.wheels = {body.Part("frontWheels"), body.Part("rearWheels")};
    wheels.wheelRadius = look.Get<float>("wheelRadius");

    auto& slots = root.Add<OutdoorVehicleOrganizer>();
    // The slot is read in the model's frame and has to be turned like the model: (0, 1, -2)
    // becomes (-2, 1, 0), behind a vehicle that drives along +x. The first slot's offset is added
    // after the turn and so is already in the vehicle's frame.
    const Vec3 load = Euler(kAlongTheRoad) * body.Part("loadSlot").LocalPosition();
    slots.startPoint = root.AddChild("slots", load + look.Get<Vec3>("firstSlot"));
    slots.spacing = look.Get<float>("spacing");
    slots.height = look.Get<float>("height");
    slots.x = look.Get<int>("across");
    slots.z = look.Get<int>("along");
    slots.y = look.Get<int>("layers");
    vehicle.organizer = slots;
    AddOrderPanel(vehicle, kUp * look.Get<float>("panelHeight"));
}

void BuildCar(Object& root) {
    BuildVehicle<OutdoorVehicleCar>(root, "street_car", Look()["car"]);
}

void BuildMotorcycle(Object& root) {
    BuildVehicle<OutdoorVehicleMotorcycle>(root, "street_motorcycle", Look()["motorcycle"]);
}

/// The queue's places along the far lane, from the back to the order point.
OutdoorVehiclePool& AddVehiclePool(Object& root, const StationLayout& station, const Data& look) {
    auto& pool = root.AddChild("street").Add<OutdoorVehiclePool>();
    pool.car = {"streetCar", BuildCar};
    pool.motorcycle = {"streetMotorcycle", BuildMotorcycle};
    const Vec3 head = station.Local(station.Point("orderPoint"));
    // A unit vector from the order point to the end of the queue. Only the direction of queueEnd
    // counts, as the spacing comes from placeStep; the two points must differ, or the vector
    // cannot be normalised.
    const Vec3 back = glm::normalize(station.Local(station.Point("queueEnd")) - head);
    const int places = look.Get<int>("places");
    // Counts down so that the list runs from the back to the front. With 3 places and a step of 4,
    // the points lie 8, 4 and 0 behind the head, and the last one added, place 0, is the order
    // point.
    for (int place = places - 1; place >= 0; --place) {
        const Vec3 at = head + back * (float(place) * look.Get<float>("placeStep"));
        pool.vehiclePoints.push_back(
            {.orderPoint = place == 0, .transform = pool.Self().AddChild(fmt::format("place{}", place), at)});
    }
    pool.spawnPoint = pool.Self().AddChild("spawn", station.Local(station.Point("spawn")));
    pool.leavePoint = pool.Self().AddChild("leave", station.Local(station.Point("leave")));
    pool.maxVehiclesSpeed = look.Get<float>("maxSpeed");
    pool.minVehiclesSpeed = look.Get<float>("minSpeed");
    pool.accelerationRotationCurve = Curve(look["brakeTilt"]);
    return pool;
}

/// The ring over the packer that fills while he packs a box.
void AddPackRing(OutdoorWorkerAnimation& packer, const Vec3& at) {
    // The canvas belongs to the packer's object, so the ring's height is measured from where he
    // stands.
    Canvas& canvas = AddWorldCanvas(packer.Self(), "ring", at, Vec2(kRingPixels));
    packer.canvasGroup = canvas.Self().Add<CanvasGroup>();
    packer.canvasTransform = canvas.Self();
    packer.packFillImg = AddProgressRing(canvas, Sprite("box"));
}

void BuildStreetOrders(Object& root, const StationLayout& station) {
    const Data look = Look();
    const MeshRenderer& model = AddModel(root.AddChild("model"), "stations/packing_table");
    AddBodySolid(root, station.Local(station.solids.at(0)));

    auto& table = root.Add<OutdoorPackingSystem>();
    // Pointers to the table's own fields, so that the loop can build a holder and then store it in
    // the right one.
    const std::array holders{&table.scienceHolder, &table.magicHolder, &table.musicHolder, &table.comicHolder};
    const Area receive = station.LocalZone("receive");
    for (size_t genre = 0; genre < holders.size(); ++genre) {
        const std::string name(kGenreNames[genre]);
        // The pile stands at the model part that bears the genre's name, so the packing table's
        // model needs a part for each entry of kGenreNames.
        BookHolder& holder = AddStack<BookHolder>(model.Self(), name, model.Part(name).LocalPosition(), "book_column",
                                                  look.Get<int>("holderBooks"));
        holder.type = kOrderGenres.at(genre);
        holder.isStorage = true;
        // One mark on the floor: standing on it hands each genre carried to its own pile.
        auto& zone = AddZone<BookHolderZoneReceive>(root, fmt::format("receive_{}", name), receive,
                                                    genre == 0 ? "receive_box" : "");
        zone.SetBoxHolder(holder);
        // Limits the zone to what the player carries; helpers who pass over the mark leave nothing
        // on the piles.
        zone.canReceiveFrom = {BookCarrierKind::Player};
        SoundOn(root, holder.OnPust, "pop", kSoundRange);
        *holders.at(genre) = holder;
    }

    OutdoorPackingBoxAnimation& show = AddPackingShow(root, model.Part("packSlot").LocalPosition());
    show.appearPoint_01.scale = Vec3(look.Get<float>("boxScale"));
    table.packingBoxAnimation = show;
    // The table and the show use one pool of boxes, so this has to follow AddPackingShow.
    table.packPool = show.packPool;
    SoundOn(root, table.OnPacked, "pop", kSoundRange);

    Object& place = root.AddChild("packer", station.Local(station.Point("packer")));
    // Both points are in the station's space, and their difference is the direction in which the
    // packer looks, so they must not coincide.
    place.SetLocalRotation(LookRotation(station.Local(station.Point("packerFaces")) - place.LocalPosition()));
    Animator& figure = AddFigure(place, "street_packer", "packer");
    auto& packer = place.Add<OutdoorWorkerAnimation>();
    packer.workerAnimator = figure;
    AddPackRing(packer, kUp * look.Get<float>("ringHeight"));
    table.workerAnimation = packer;

    const CashPile pile = AddCashPile(root, station, table);
    table.tokenHolder = pile.holder;
    table.makeToken = pile.maker;
    // Searches what is below the root at this moment, so it has to stay after AddCashPile.
    table.tokenController = root.FindInChildren<TokenController>();
    table.activeBoosterReaction = root.Add<ActiveBoosterReaction>();
    table.feverObj = AddEffect(root.AddChild("fever", kUp).Hide(), "fever_station").Self();

    AddVehiclePool(root, station, look);
}

} // namespace

void BuildStreetOrders(Office2Scene& scene) {
    const StationLayout station = scene.layout.Station(kStation);
    // The recipe keeps its own copy of the station's layout, as the local one ends with this call.
    // Its two arguments select the overload above, not this function.
    scene.office2.OutdoorOrderFactory.recipe = {std::string(kStation),
                                                [station](Object& root) { BuildStreetOrders(root, station); }};
    Roster roster(scene);
    roster.Station<OutdoorOrderUnlockzone>({kStation, UnlockZoneIcon::OutdoorOrder, MissionID::UnlockOutDoorOff2});
    // Hidden until the store sells two genres; the controller decides at its first frame and mission 97 again.
    Object& wrapper = ZoneWrapper(scene, station.id);
    // Hides the wrapper around the zone and not the zone itself; the controller gets the same
    // wrapper below, so that it can show the offer again.
    wrapper.Hide();
    scene.controller.bookOrderUnlockZone = wrapper;
}

} // namespace Quillmont
