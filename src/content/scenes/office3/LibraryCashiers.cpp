/*
 * Sets up the library's two cashier desks, their helpers, and what is needed to offer the second
 * desk after the first. BuildCashiers makes the unlock zones at once, but each desk is just a
 * recipe in its zone's cashierTemplate, and BuildLibraryCashier does the work when that recipe
 * runs. The recipe carries the helper's unlock zone, which is how a desk and its helper's offer
 * find each other. CashierUnlockController gets both desks' inventory items and the hidden wrapper
 * of the second zone.
 */
#include "content/scenes/office3/LibraryCashiers.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office/Roster.h"
#include "content/scenes/office3/Office3Scene.h"
#include "content/templates/Customers.h"
#include "content/templates/Figure.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/TokenPiles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/boosters/ActiveBoosterReaction.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"
#include "game/kernel/DataAssets.h"
#include "game/library/LibraryStations.h"
#include "game/library/LibraryZones.h"
#include "game/staff/AnimationController.h"

namespace Quillmont {
namespace {

using Icon = UnlockZoneIcon;

constexpr int kLinePlaces = 8;
constexpr float kSoundRange = 14;
/// Every other reader in a line stands this far towards the aisle: seen from the camera's slant, a reader straight
/// behind another stands over the other's head.
constexpr float kLineStagger = 1.1f;

/// On the wall side: where the player serves, and the figure who serves once hired.
void AddCounterHelper(CashierCounterHelper& counter, const StationLayout& layout, CashierhelperUnlockzone& offer) {
    Object& desk = counter.Self();
    const Vec3 stand = layout.Local(layout.Point("cashier"));
    // Points are local to the desk, so looking along -stand turns the cashier to the desk's
    // origin: from {0, 0, -1.5} he faces +z. The point must not be the origin itself, which would
    // leave no direction.
    Object& place = desk.AddChild("cashier", stand).SetLocalRotation(LookRotation(-stand));
    Animator& figure = AddFigure(place, "cashier_helper", "staff");
    figure.Self().Add<AnimationController>();
    counter.cashierHelper = place;
    // The desk and the offer refer to the same helper object.
    offer.cashierHelper = place;

    const Area serve = layout.LocalZone("serve");
    counter.cashierHelperZone = AddZone<CashierHelperZone>(desk, "serve", serve);
    counter.cashierHelperZoneView = desk.AddChild("serveMark", serve.center);
    // Sized by half the zone's width: a zone 2.4 wide gives a scale of 1.2. The depth plays no
    // part.
    AddModel(counter.cashierHelperZoneView->SetLocalScale(serve.size.x / 2), "marks/foot_ring");
    counter.helperUnlockZone = offer;
    counter.helperUnlockZoneObj = offer.Self().Parent();
}

// Side is the cashier component to add, CashierFirstSide or CashierSecondSide; both must have the
// fields filled in below.
template <class Side>
void BuildLibraryCashier(Object& root, const StationLayout& layout, Ref<CashierhelperUnlockzone> helperOffer) {
    AddModel(root.AddChild("model"), "stations/library_cashier");
    // The layout has to list at least one solid for the desk.
    AddBodySolid(root, layout.Local(layout.solids.at(0)));

    auto& cashier = root.Add<Side>();
    cashier.data = DataAsset<CashierData>("offices/Office3Cashier");
    cashier.customerQueue = AddCustomerLine(root, "line", layout.Local(layout.Point("lineHead")),
                                            layout.Local(layout.Point("lineTail")), kLinePlaces);
    // Lines run along +z, so the aisle between the two lies along +x from the left one and along -x from the right.
    cashier.customerQueue->stagger.x = layout.Point("lineHead").x < 0 ? kLineStagger : -kLineStagger;
    cashier.lookAtPoint = root.AddChild("lookAt", layout.Local(layout.Point("lookAt")));
    const CashPile pile = AddCashPile(root, layout, cashier);
    // The cashier takes both halves of one pile, so the tokens made and the tokens held belong
    // together.
    cashier._tokenHolder = pile.holder;
    cashier.makeToken = pile.maker;
    cashier.booster = root.Add<ActiveBoosterReaction>();
    cashier.profitPs = AddEffect(root.AddChild("profit", layout.LocalZone("cash").center).Hide(), "profit").Self();
    SoundOn(root, cashier.OnPaid, "till", kSoundRange);

    auto& counter = root.AddChild("counter").Add<CashierCounterHelper>();
    // The offer is dereferenced when the desk is built, so the helper's zone must still exist by
    // then.
    AddCounterHelper(counter, layout, *helperOffer);
    cashier.cashierCounter = counter;
}

} // namespace

void BuildCashiers(Office3Scene& scene) {
    Roster roster(scene);
    auto& first =
        roster.Station<CashierLibraryFirstUnlockZone>({"cashier1", Icon::Cashier, MissionID::UnlockCashierOff3});
    first.useTutorial = true;
    first.ID = MissionID::UnlockCashierOff3;
    // Has no mission of its own, unlike the first; the controller at the end of this function
    // holds what its turn depends on.
    auto& second = roster.Station<CashierLibrarySecondUnlockZone>({"cashier2", Icon::Cashier});

    auto& firstHelper =
        roster.Helper<CashierhelperUnlockzone>({"cashierHelper1", Icon::Helper, {}, {}, "libraryCashierHelper1"});
    auto& secondHelper =
        roster.Helper<CashierhelperUnlockzone>({"cashierHelper2", Icon::Helper, {}, {}, "libraryCashierHelper2"});
    first.cashierHelperInventoryID = firstHelper.inventoryItem;
    second.cashierSecondHelperInventoryID = secondHelper.inventoryItem;
    // Captures the layout by value and the offer as a Ref, because the recipe can run after this
    // function has returned and its locals are gone.
    first.cashierTemplate = {"libraryCashier1", [layout = scene.layout.Station("cashier1"),
                                                 offer = Ref<CashierhelperUnlockzone>(firstHelper)](Object& root) {
                                 BuildLibraryCashier<CashierFirstSide>(root, layout, offer);
                             }};
    second.cashierTemplate = {"libraryCashier2", [layout = scene.layout.Station("cashier2"),
                                                  offer = Ref<CashierhelperUnlockzone>(secondHelper)](Object& root) {
                                  BuildLibraryCashier<CashierSecondSide>(root, layout, offer);
                              }};

    // The second cashier's wrapper, not the zone's own parent: the bought zone hides its parent, and showing the
    // wrapper again must not bring the zone back.
    Object& secondWrapper = *second.Self().Parent()->Parent();
    secondWrapper.Hide();
    auto& order = scene.root.AddChild("cashierOrder").Add<CashierUnlockController>();
    order.cashierFirstInventoryItem = first.inventoryItem;
    order.cashierSecondInventoryItem = second.inventoryItem;
    order.secondUnlockZoneObject = secondWrapper;
}

} // namespace Quillmont
