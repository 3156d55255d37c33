#include "content/scenes/office2/Counter.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office/Roster.h"
#include "content/scenes/office2/Office2Scene.h"
#include "content/templates/Customers.h"
#include "content/templates/Figure.h"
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
#include "game/kernel/DataAssets.h"
#include "game/staff/AnimationController.h"
#include "game/zones/UnlockZoneKinds.h"

namespace Quillmont {
namespace {

using Icon = UnlockZoneIcon;

constexpr int kLinePlaces = 5;
constexpr float kSoundRange = 14;

/// Behind the counter: the place where the player serves, and the figure who serves once hired.
void AddCounterHelper(CashierCounterHelper& counter, const StationLayout& layout, CashierhelperUnlockzone& offer) {
    Object& line = counter.Self();
    const Vec3 head = layout.Local(layout.Point("lineHead"));
    const Vec3 stand = layout.Local(layout.Point("cashier")) - head;
    Object& place = line.AddChild("cashier", stand).SetLocalRotation(LookRotation(-stand));
    Animator& figure = AddFigure(place, "cashier_helper", "staff");
    figure.Self().Add<AnimationController>();
    counter.cashierHelper = place;
    offer.cashierHelper = place;

    const Area serve = layout.LocalZone("serve");
    const Area there{serve.center - head, serve.size.x, serve.size.y};
    counter.cashierHelperZone = AddZone<CashierHelperZone>(line, "serve", there);
    counter.cashierHelperZoneView = line.AddChild("serveMark", there.center);
    AddModel(counter.cashierHelperZoneView->SetLocalScale(there.size.x / 2), "marks/foot_ring");
    counter.helperUnlockZone = offer;
    counter.helperUnlockZoneObj = offer.Self().Parent();
    counter.feverObj = AddEffect(line.AddChild("fever", stand).Hide(), "fever_station").Self();
}

void BuildBookCounter(Object& root, const StationLayout& layout, Ref<CashierhelperUnlockzone> helperOffer) {
    const MeshRenderer& model = AddModel(root.AddChild("model"), "stations/book_counter");
    AddBodySolid(root, layout.Local(layout.solids.at(0)));

    auto& cashier = root.Add<Cashier>();
    cashier.data = DataAsset<CashierData>("offices/Office2Cashier");
    CustomerQueue& line = AddCustomerLine(root, "line", layout.Local(layout.Point("lineHead")),
                                          layout.Local(layout.Point("lineTail")), kLinePlaces);
    cashier.customerQueue = line;
    const CashPile pile = AddCashPile(root, layout, cashier);
    cashier._tokenHolder = pile.holder;
    cashier.makeToken = pile.maker;
    cashier.booster = cashier._activeBoosterReaction = root.Add<ActiveBoosterReaction>();
    cashier.profitPs = AddEffect(root.AddChild("profit", layout.LocalZone("cash").center).Hide(), "profit").Self();
    SoundOn(root, cashier.OnPaid, "till", kSoundRange);

    // One box show on the counter top serves the player and the hired cashier alike.
    OutdoorPackingBoxAnimation& show = AddPackingShow(root, model.Part("packSlot").LocalPosition());
    cashier.packingBoxAnimationSystem = show;
    auto& counter = line.Self().Add<CashierCounterHelper>();
    counter.cashierPackingSystem = line.Self().Add<CashierPackingSystem>();
    counter.cashierPackingSystem->packingBoxAnimationSystem = show;
    AddCounterHelper(counter, layout, *helperOffer);
    cashier.cashierCounter = counter;
}

} // namespace

void BuildCounter(Office2Scene& scene) {
    OfficeScene counter{scene.root, OfficeLayout("office2/counter"), scene.model};
    Roster roster(counter);
    auto& till = roster.Station<CashierUnlockzone>({"counter", Icon::Cashier, MissionID::UnlockCashierOff2});
    auto& helper = roster.Other<CashierhelperUnlockzone>(
        {"cashierHelper", Icon::Helper, MissionID::HireCashierCounterHelperOff2, {}, "cashierHelperOff2"});
    helper.unlockItemPosition->SetPosition(counter.layout.ZonePoint("cashierHelper", "spawn"));
    till.cashierHelperInventoryID = helper.inventoryItem;
    helper.UnlockEvent.Add(helper, [] {
        for (const Ref<Cashier>& cashier : CurrentOffice().cashierList) cashier->ControllCashierLine();
    });
    scene.model.cashierFactory.recipe = {
        "cashierCounterOff2",
        [layout = counter.layout.Station("counter"), offer = Ref<CashierhelperUnlockzone>(helper)](Object& root) {
            BuildBookCounter(root, layout, offer);
        }};

    scene.model.vecndingMachineFactory.recipe = {
        "vendingOff2", [layout = counter.layout.Station("vending")](Object& root) { BuildCashMachine(root, layout); }};
    roster.Station<VendingMachinZoneUnlockzone>(
        {"vending", Icon::UnlockVendingMachine, MissionID::UnlockVendingMachineOff2});
}

} // namespace Quillmont
