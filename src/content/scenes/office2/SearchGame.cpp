/*
 * Builds the floor spot where the search game starts, with an easel as an obstacle beside it. One
 * trigger with a MinigameStartZone carries two views, open and resting, each a floor mark with a
 * floating sign. Both are built here and handed to the zone as its active and inactive views.
 */
#include "content/scenes/office2/SearchGame.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office2/Office2Scene.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/minigame/FindItems.h"

namespace Quillmont {
namespace {

constexpr std::string_view kSpot = "searchGame";
constexpr float kPulse = 1.08f;
constexpr float kPulseSeconds = 0.6f;
constexpr Vec3 kSignHeight{0, 3.1f, 0};
constexpr float kSignPixels = 64;

/// A picture of the game floating over its spot: the duck while it can be played, the clock while it rests.
Object& AddSign(Object& parent, std::string name, const char* icon) {
    Canvas& canvas = AddWorldCanvas(parent, std::move(name), kSignHeight, Vec2(kSignPixels));
    // Added before the icon so that the icon is drawn over it; an inset of 10 on each side leaves
    // the icon 44 of the 64 pixels.
    AddShape(canvas, "ground", Place::Fill(),
             {.face = Color::Hex(0xFFF8EA),
              .radius = ShapeStyle::kRound,
              .outline = Color::Hex(0x2F3156),
              .outlineWidth = 3});
    AddImage(canvas, "icon", Place::Fill(10), Sprite(icon));
    return canvas.Self();
}

} // namespace

void BuildSearchGame(Office2Scene& scene) {
    const Area area = scene.layout.Zone(kSpot, "start");
    Object& root = scene.root.AddChild("searchGame");
    Object& easel = AddObstacle(root, "easel", {scene.layout.ZonePoint(kSpot, "easel"), 1.6f, 1.2f});
    AddModel(easel.AddChild("model").SetLocalEuler({0, 90, 0}), "props/easel");

    Object& spot = root.AddChild("spot", area.center);
    AddTrigger(spot, area.Size(3));
    auto& zone = spot.Add<Office2Minigame::MinigameStartZone>();
    Object& open = spot.AddChild("open");
    // The mark follows the zone's width: 2.8 gives a scale of 2.
    AddModel(open.AddChild("mark").SetLocalScale(area.size.x / 1.4f), "marks/bar_spot",
             {{"pad", Color::Hex(0x22BDB4)}});
    // Runs on the parent, so mark and sign pulse together while the mark keeps its own scale. One
    // way takes 0.6 seconds, a full pulse 1.2.
    Tween::Scale(open, kPulse, kPulseSeconds).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopMode::Yoyo);
    AddSign(open, "sign", "find/duck");
    Object& resting = spot.AddChild("resting");
    AddModel(resting.AddChild("mark").SetLocalScale(area.size.x / 1.4f), "marks/closed_spot");
    AddSign(resting, "sign", "clock");
    zone.active = open;
    zone.deactive = resting;
}

} // namespace Quillmont
