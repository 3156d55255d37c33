/*
 * Places the leaderboard's podium and floor ring in the office and connects the manager to the
 * cups, the rivals and a badge on the HUD button. BuildLeaderBoard reads the main panel and its
 * leaderboard button from the record, so both must be there already.
 */
#include "content/scenes/office/LeaderBoard.h"

#include "content/layout/Scenery.h"
#include "content/templates/Stacks.h"
#include "content/windows/Kit.h"
#include "content/windows/LeaderBoardWindow.h"
#include "engine/render/MeshRenderer.h"
#include "game/hud/MainPanel.h"
#include "game/leaderboard/LeaderBoardManager.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

constexpr float kRingHeight = 0.09f;
constexpr float kRingPixels = 132;

void AddLeaderBoardRing(Object& parent, const Area& area) {
    auto& zone = AddZone<LeaderBoardZone>(parent, "ring", area);
    // The scale fits the canvas to the zone's width: a ring 2.64 wide gives 2.64 / 132 = 0.02
    // units a pixel. The depth is not used, so the zone should be square.
    const Canvas& canvas = AddWorldCanvas(zone.Self(), "canvas", kUp * kRingHeight, Vec2(kRingPixels),
                                          CanvasSpace::Floor, area.size.x / kRingPixels);
    const Theme& theme = Theme::Get();
    ShapeStyle rim{.face = theme.ButtonShape(Tone::Violet).face,
                   .radius = ShapeStyle::kRound,
                   .outline = Color{},
                   .outlineWidth = 10};
    AddShape(canvas, "ground", Place::Fill(), rim);
    // The same style serves again with a clear face and a green outline, so the filler covers just
    // the rim and leaves the violet ground in view.
    rim.face = kTransparent;
    rim.outline = theme.ButtonShape(Tone::Green).face;
    zone.filler = AddShape(canvas, "fill", Place::Fill(), rim);
    zone.filler->fillMethod = FillMethod::Clockwise;
    zone.filler->SetFill(0);
    AddImage(canvas, "icon", Place::Fill(26), Sprite("trophy"));
}

void AddPodium(Object& root, const StationLayout& layout) {
    Object& corner = root.AddChild("leaderboard", layout.position);
    // The turn goes on the podium and not on the corner, so the ring, the corner's other child,
    // keeps the office's axes.
    Object& podium = corner.AddChild("podium").SetLocalRotation(layout.rotation);
    AddObstacle(podium, "solid", layout.Local(layout.solids.at(0)));
    AddModel(podium.AddChild("model"), "stations/leaderboard").Self().Add<SpringUp>();
    Area ring = layout.Zone("window");
    // Zones come in the office's coordinates, while the ring is a child of the corner. With the
    // station at x = 10 and the ring's centre at x = 12, the child goes to x = 2.
    ring.center -= layout.position;
    AddLeaderBoardRing(corner, ring);
}

} // namespace

void BuildLeaderBoard(OfficeScene& scene) {
    const LeaderBoardData& data = LeaderBoardData::Load();
    MainPanel& hud = *scene.model.mainPanel;
    auto& manager = scene.root.AddChild("leaderboardManager").Add<LeaderBoardManager>();
    manager.cups = data.cups;
    // Ranks count from 1, so rank 1 takes rivals[0] and rank 3 takes rivals[2]. The list gets one
    // rival per cup, in the order of the cups.
    for (const CupInfo& cup : data.cups)
        manager.leaderBoardRankRewardList.push_back(data.rivals.at(size_t(cup.rank - 1)));
    manager.notifier = Kit::AddBadge(hud.leaderBoardBtn).face.Self().Hide();
    manager.notifier->Add<SpringUp>();
    scene.model.leaderBoardManager = manager;

    AddPodium(scene.root, scene.layout.Station("leaderboard"));
    BuildLeaderBoardOnBoard(scene.root.AddChild("leaderboardOnBoard").Hide(), hud);
}

} // namespace Quillmont
