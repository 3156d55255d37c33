/*
 * Registers the book store's till, its two cashier helpers and its vending machine, and gives the
 * factories the recipes that build the stations. BuildCounter creates the helper offers first,
 * because the counter's recipe keeps references to them and ties each line to its own offer. When
 * that recipe runs, BuildBookCounter sets up one Cashier with its cash pile and box show, and
 * AddLine then makes a customer queue with its own CashierCounterHelper for each of the two lines.
 */
#include "content/scenes/office2/Counter.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office/Roster.h"
#include "content/scenes/office2/Office2Scene.h"
#include "content/templates/Customers.h"
#include "content/templates/Figure.h"
#include "content/templates/Guides.h"
#include "content/templates/Items.h"
#include "content/templates/Machines.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/TokenPiles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/boosters/ActiveBoosterReaction.h"
#include "game/customers/Cashier.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"
#include "game/customers/PackingBox.h"
#include "game/customers/ServeHint.h"
#include "game/kernel/DataAssets.h"
#include "game/staff/AnimationController.h"
#include "game/zones/UnlockZoneKinds.h"

namespace Quillmont {
namespace {

using Icon = UnlockZoneIcon;

constexpr int kLinePlaces = 5;
constexpr float kSoundRange = 14;

/// One of the counter's two lines, by the names of its places in the counter's plan.
struct LinePlan {
    std::string_view name;   ///< Of the line's object.
    std::string_view suffix; ///< Of its places: "lineHead", "cashier" and "serve" with it.
    // For the second line, Place("serve") gives "serve2", so the counter's plan must name its
    // places in that way.
    std::string Place(std::string_view place) const { return fmt::format("{}{}", place, suffix); }
};

// The order matters: entry 0 goes with offers[0] and becomes customerQueue, entry 1 goes with
// offers[1] and becomes customerQueue2.
constexpr LinePlan kLines[] = {{"line", ""}, {"line2", "2"}};

/// Behind the counter: the place where the player serves, and the figure who serves once hired.
void AddCounterHelper(CashierCounterHelper& counter, const StationLayout& layout, const LinePlan& plan,
                      CashierhelperUnlockzone& offer) {
    Object& line = counter.Self();
    // The line's children are placed relative to the head of its queue, so the head is subtracted
    // from each place. With the head at (0, 0, 2) and the cashier at (0, 0, -1), stand is (0, 0,
    // -3), and looking along -stand turns the figure to the head. The two points must differ, or
    // there is no direction to look in.
    const Vec3 head = layout.Local(layout.Point(plan.Place("lineHead")));
    const Vec3 stand = layout.Local(layout.Point(plan.Place("cashier"))) - head;
    Object& place = line.AddChild("cashier", stand).SetLocalRotation(LookRotation(-stand));
    Animator& figure = AddFigure(place, "cashier_helper", "staff");
    figure.Self().Add<AnimationController>();
    counter.cashierHelper = place;
    offer.cashierHelper = place;

    const Area serve = layout.LocalZone(plan.Place("serve"));
    const Area there{serve.center - head, serve.size.x, serve.size.y};
    counter.cashierHelperZone = AddZone<CashierHelperZone>(line, "serve", there);
    counter.cashierHelperZoneView = line.AddChild("serveMark", there.center);
    // The ring follows the zone's width alone: a zone 3 wide gives a scale of 1.5, whatever its
    // depth.
    AddModel(counter.cashierHelperZoneView->SetLocalScale(there.size.x / 2), "marks/foot_ring");
    // Customers who wait at a counter that nobody serves call the player behind it.
    auto& hint = line.Add<ServeHint>();
    hint.line = line.Get<CustomerQueue>();
    hint.counter = counter;
    hint.sign = AddStandHereArrow(line, there.center);
    counter.helperUnlockZone = offer;
    counter.helperUnlockZoneObj = offer.Self().Parent();
    counter.feverObj = AddEffect(line.AddChild("fever", stand).Hide(), "fever_station").Self();
}

/// A line with its counter: where its customers wait and who serves them.
CashierCounterHelper& AddLine(Object& root, const StationLayout& layout, const LinePlan& plan,
                              CashierhelperUnlockzone& offer, OutdoorPackingBoxAnimation& show) {
    CustomerQueue& line =
        AddCustomerLine(root, std::string(plan.name), layout.Local(layout.Point(plan.Place("lineHead"))),
                        layout.Local(layout.Point(plan.Place("lineTail"))), kLinePlaces);
    // Queue, helper and packing system share the line's object, which is how AddCounterHelper and
    // BuildBookCounter find the queue with Get.
    auto& counter = line.Self().Add<CashierCounterHelper>();
    counter.cashierPackingSystem = line.Self().Add<CashierPackingSystem>();
    counter.cashierPackingSystem->packingBoxAnimationSystem = show;
    AddCounterHelper(counter, layout, plan, offer);
    return counter;
}

void BuildBookCounter(Object& root, const StationLayout& layout, std::array<Ref<CashierhelperUnlockzone>, 2> offers) {
    const MeshRenderer& model = AddModel(root.AddChild("model"), "stations/book_counter");
    AddBodySolid(root, layout.Local(layout.solids.at(0)));

    auto& cashier = root.Add<Cashier>();
    cashier.data = DataAsset<CashierData>("offices/Office2Cashier");
    const CashPile pile = AddCashPile(root, layout, cashier);
    cashier._tokenHolder = pile.holder;
    cashier.makeToken = pile.maker;
    cashier.booster = cashier._activeBoosterReaction = root.Add<ActiveBoosterReaction>();
    cashier.profitPs = AddEffect(root.AddChild("profit", layout.LocalZone("cash").center).Hide(), "profit").Self();
    SoundOn(root, cashier.OnPaid, "till", kSoundRange);

    // One box show on the counter top serves both lines, the player and the hired cashiers alike.
    OutdoorPackingBoxAnimation& show = AddPackingShow(root, model.Part("packSlot").LocalPosition());
    cashier.packingBoxAnimationSystem = show;
    CashierCounterHelper& first = AddLine(root, layout, kLines[0], *offers[0], show);
    CashierCounterHelper& second = AddLine(root, layout, kLines[1], *offers[1], show);
    // The Cashier reaches both lines through these links, so they can be set only once AddLine has
    // made the two of them.
    cashier.customerQueue = first.Self().Get<CustomerQueue>();
    cashier.customerQueue2 = second.Self().Get<CustomerQueue>();
    cashier.cashierCounter = first;
    cashier.cashierCounter2 = second;
}

} // namespace

void BuildCounter(Office2Scene& scene) {
    // Shares the store's root and record but has a plan of its own, so the names below are looked
    // up in "office2/counter".
    OfficeScene counter{scene.root, OfficeLayout("office2/counter"), scene.model};
    Roster roster(counter);
    auto& till = roster.Station<CashierUnlockzone>({"counter", Icon::Cashier, MissionID::UnlockCashierOff2});
    // The second line's cashier is offered once the first line is staffed.
    std::array<Ref<CashierhelperUnlockzone>, 2> offers;
    const Offer helpers[] = {
        {"cashierHelper", Icon::Helper, MissionID::HireCashierCounterHelperOff2, {}, "cashierHelperOff2"},
        {"cashierHelper2", Icon::Helper, MissionID::None, {}, "cashierHelper2Off2"}};
    // One index walks both lists and later picks the line, so offers and helpers must stay equally
    // long and in the order of kLines.
    for (size_t i = 0; i < offers.size(); ++i) {
        auto& helper = roster.Other<CashierhelperUnlockzone>(helpers[i]);
        helper.unlockItemPosition->SetPosition(counter.layout.ZonePoint(helpers[i].name, "spawn"));
        // Captures nothing: the cashiers are looked up when the helper is unlocked, so a counter
        // built from its recipe after this point is reached too.
        helper.UnlockEvent.Add(helper, [] {
            for (const Ref<Cashier>& cashier : CurrentOffice().cashierList) cashier->ControllCashierLine();
        });
        offers[i] = helper;
    }
    // Until the counter itself shows it.
    offers[1]->Self().Parent()->Hide();
    // Has to follow the loop, which fills both entries of offers.
    till.cashierHelperInventoryID = offers[0]->inventoryItem;
    till.cashierHelperInventoryID2 = offers[1]->inventoryItem;
    // The recipe outlives this call, so it holds its own copies of the layout and the offers
    // instead of references to locals.
    scene.model.cashierFactory.recipe = {
        "cashierCounterOff2",
        [layout = counter.layout.Station("counter"), offers](Object& root) { BuildBookCounter(root, layout, offers); }};

    scene.model.vecndingMachineFactory.recipe = {
        "vendingOff2", [layout = counter.layout.Station("vending")](Object& root) { BuildCashMachine(root, layout); }};
    roster.Station<VendingMachinZoneUnlockzone>(
        {"vending", Icon::UnlockVendingMachine, MissionID::UnlockVendingMachineOff2});
}

} // namespace Quillmont
