/*
 * Sets up the visitors' side of the office: the customer manager with its skins and data file, the
 * recipe for the customer desk, and a greeter with the zone that drives him. Nothing here places a
 * customer desk; the recipe is left in the model's factory for later use.
 */
#include "content/scenes/office1/Reception.h"

#include "content/layout/Scenery.h"
#include "content/templates/Customers.h"
#include "content/templates/Figure.h"
#include "content/templates/Stacks.h"
#include "engine/render/MeshRenderer.h"
#include "game/customers/CustomerOffice1.h"
#include "game/customers/CustomerSkinSo.h"
#include "game/hud/WaveCharacter.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

/// Towards the camera, and a little towards the middle of the hall.
constexpr Vec3 kWaverFacing{0, 160, 0};

// Figure and zone are separate objects with separate places in the layout; `anim` is what ties the
// zone to the figure it sets waving.
void AddWaver(OfficeScene& scene) {
    Object& spot = AddObstacle(scene.root, "waver", scene.layout.Prop("waver"));
    auto& waver = AddZone<WaveCharacter>(scene.root, "waveZone", scene.layout.Zone("wave", "wave"));
    waver.anim = AddFigure(spot.AddChild("greeter").SetLocalEuler(kWaverFacing), "waver", "waver");
}

} // namespace

void BuildReception(OfficeScene& scene) {
    SetUpCustomers(scene, scene.root.AddChild("customers").Add<CustomerManagerOffice1>(), BuildPaperCustomer,
                   "CustomerSkins", "data/offices/Office1Customers.json");
    // The station's layout is captured by value, so the recipe still works once `scene` is gone.
    scene.model.cashierFactory.recipe = {"customerDesk", [layout = scene.layout.Station("customerDesk")](Object& root) {
                                             BuildCustomerDesk(root, layout);
                                         }};

    AddWaver(scene);
}

} // namespace Quillmont
