#include "content/scenes/office1/Reception.h"

#include "content/layout/Scenery.h"
#include "content/templates/Customers.h"
#include "content/templates/Figure.h"
#include "content/templates/Stacks.h"
#include "content/windows/Kit.h"
#include "content/windows/LeaderBoardWindow.h"
#include "engine/render/MeshRenderer.h"
#include "game/customers/CustomerOffice1.h"
#include "game/customers/CustomerSkinSo.h"
#include "game/hud/MainPanel.h"
#include "game/hud/WaveCharacter.h"
#include "game/leaderboard/LeaderBoardManager.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

/// Towards the camera, and a little towards the middle of the hall.
constexpr Vec3 kWaverFacing{0, 160, 0};
constexpr float kRingHeight = 0.09f;
constexpr float kRingPixels = 132;

void AddWaver(Office1Scene& scene) {
    Object& spot = AddObstacle(scene.root, "waver", scene.layout.Prop("waver"));
    auto& waver = AddZone<WaveCharacter>(scene.root, "waveZone", scene.layout.Zone("wave", "wave"));
    waver.anim = AddFigure(spot.AddChild("greeter").SetLocalEuler(kWaverFacing), "waver", "waver");
}

void AddLeaderBoardRing(Object& parent, const Area& area) {
    auto& zone = AddZone<LeaderBoardZone>(parent, "ring", area);
    const Canvas& canvas = AddWorldCanvas(zone.Self(), "canvas", kUp * kRingHeight, Vec2(kRingPixels),
                                          CanvasSpace::Floor, area.size.x / kRingPixels);
    const Theme& theme = Theme::Get();
    ShapeStyle rim{.face = theme.ButtonShape(Tone::Violet).face,
                   .radius = ShapeStyle::kRound,
                   .outline = Color{},
                   .outlineWidth = 10};
    AddShape(canvas, "ground", Place::Fill(), rim);
    rim.face = kTransparent;
    rim.outline = theme.ButtonShape(Tone::Green).face;
    zone.filler = AddShape(canvas, "fill", Place::Fill(), rim);
    zone.filler->fillMethod = FillMethod::Clockwise;
    zone.filler->SetFill(0);
    AddImage(canvas, "icon", Place::Fill(26), Sprite("trophy"));
}

void AddPodium(Object& root, const StationLayout& layout) {
    Object& corner = root.AddChild("leaderboard", layout.position);
    Object& podium = corner.AddChild("podium").SetLocalRotation(layout.rotation);
    AddObstacle(podium, "solid", layout.Local(layout.solids.at(0)));
    AddModel(podium.AddChild("model"), "stations/leaderboard").Self().Add<SpringUp>();
    Area ring = layout.Zone("window");
    ring.center -= layout.position;
    AddLeaderBoardRing(corner, ring);
}

} // namespace

void BuildReception(Office1Scene& scene) {
    scene.model.customerSkinSo = DataAsset<CustomerSkinSo>("CustomerSkins");
    Model::Prepare(scene.model.customerSkinSo->AnimalMesh);
    Model::Prepare(scene.model.customerSkinSo->HumanMesh);
    scene.model.customerFactory.recipe = {"customer", BuildPaperCustomer};
    scene.model.cashierFactory.recipe = {"customerDesk", [layout = scene.layout.Station("customerDesk")](Object& root) {
                                             BuildCustomerDesk(root, layout);
                                         }};

    auto& spawner = scene.root.AddChild("customers").Add<CustomerManagerOffice1>();
    spawner.createTime = Data::Load("data/offices/Office1Customers.json").Get<int>("createTime");
    spawner.customerSpawnPoint = spawner.Self().AddChild("in", scene.layout.Point("customerSpawn"));
    spawner.customerExitPoint = spawner.Self().AddChild("out", scene.layout.Point("customerExit"));
    scene.model.customerManager = spawner;

    AddWaver(scene);
}

void BuildLeaderBoard(Office1Scene& scene) {
    const LeaderBoardData& data = LeaderBoardData::Load();
    MainPanel& hud = *scene.model.mainPanel;
    auto& manager = scene.root.AddChild("leaderboardManager").Add<LeaderBoardManager>();
    manager.cups = data.cups;
    for (const CupInfo& cup : data.cups)
        manager.leaderBoardRankRewardList.push_back(data.rivals.at(size_t(cup.rank - 1)));
    manager.notifier = Kit::AddBadge(hud.leaderBoardBtn).face.Self().Hide();
    manager.notifier->Add<SpringUp>();
    scene.model.leaderBoardManager = manager;

    AddPodium(scene.root, scene.layout.Station("leaderboard"));
    BuildLeaderBoardOnBoard(scene.root.AddChild("leaderboardOnBoard").Hide(), hud);
}

} // namespace Quillmont
