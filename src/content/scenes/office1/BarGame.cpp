/*
 * Builds the bar's shooting game from data/BarMinigame.json and wires its parts into one
 * BarMinigameManager. What belongs to the bar itself hangs below a hidden stage, while the bullet,
 * aim, camera and screen hang directly below the root. The counts of glasses and bullets are
 * stored in the manager first, because the screen is laid out from them. During a game
 * ClearSightLine listens for the bar's start and end messages and switches off the drawing of
 * figures that stand in the camera's view.
 */
#include "content/scenes/office1/BarGame.h"

#include <cmath>

#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "content/windows/PopupFrame.h"
#include "engine/core/Data.h"
#include "engine/motion/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/minigame/BarMinigame.h"
#include "game/minigame/MinigameBar.h"
#include "packages/windows/MyButton.h"

namespace Quillmont {
namespace {

constexpr float kBreakDepth = 0.2f; ///< Of the slab under the floor that breaks what lands on it.
constexpr int kCameraPriority = 30; ///< Above the boss's and the truck's.
constexpr float kBarWidth = 400;
constexpr float kBulletSide = 44;
// The width of a gift's pill, which AddGift centres on the x it is given.
constexpr float kGiftWidth = 124;

/// The game's camera stands close in front of the bar and looks across its counter at the shelf. Whoever stands
/// between them while a game runs, the player on the spot, guests on the stools or the waiter passing, is kept out of
/// the picture, and shows again once the game ends. Nobody's doings change: only their drawing stops.
class ClearSightLine final : public Component {
public:
    explicit ClearSightLine(const Area& area) : _area(area) {}

private:
    // The scene is searched once per game, at the start message, and OnLateUpdate then works from
    // that list. Hidden figures and parts are listed too, so one that is shown halfway through the
    // game is still covered. A start does not touch _hidden, so parts that are still switched off
    // are not forgotten.
    void OnEnabled() override {
        WhileEnabled(MinigameBarEvent::OnExecute(), [this](const MinigameBarEvent& message) {
            if (message.start) {
                _figures.clear();
                for (const Ref<Animator>& figure : Scenes::FindAll<Animator>(Hidden::Include))
                    _figures.push_back({figure, figure->Self().FindAllInChildren<MeshRenderer>(Hidden::Include)});
            } else {
                ShowAll();
                // Emptying the list is what ends the hiding. With figures left in it, OnLateUpdate
                // would switch the same parts off again in the next frame.
                _figures.clear();
            }
        });
    }
    // Once disabled, the component no longer hears the end message, so it has to give the parts
    // back here or they would stay undrawn.
    void OnDisabled() override {
        ShowAll();
        _figures.clear();
    }

    // Runs late in the frame, when the figures have made their moves. A figure that has once stood
    // in the area stays undrawn until the game ends, even if it walks out again, so nobody
    // flickers at the edge. Between games the list is empty and nothing happens.
    void OnLateUpdate() override {
        for (const Figure& figure : _figures) {
            // A figure may have gone since the list was taken at the start.
            if (!figure.animator) continue;
            const Vec3 at = figure.animator->Self().Position();
            // The area lies flat, so its size.y is measured along z, and height plays no part.
            // With a centre x of 2 and a size.x of 3, figures from x 0.5 to 3.5 are in the way,
            // both edges included.
            const bool inTheWay = std::abs(at.x - _area.center.x) <= _area.size.x / 2 &&
                                  std::abs(at.z - _area.center.z) <= _area.size.y / 2;
            if (!inTheWay) continue;
            for (const Ref<MeshRenderer>& part : figure.parts) {
                // Just the parts that are switched on are taken. One that was already off for
                // another reason never enters _hidden, so ShowAll will not switch it on by
                // mistake, and a part hidden in an earlier frame is not listed twice.
                if (part && part->IsEnabled()) {
                    part->SetEnabled(false);
                    _hidden.push_back(part);
                }
            }
        }
    }

    // Clearing the list makes a repeated call harmless, as when the component is disabled after a
    // game has ended.
    void ShowAll() {
        for (const Ref<MeshRenderer>& part : _hidden)
            if (part) part->SetEnabled(true);
        _hidden.clear();
    }

    struct Figure {
        Ref<Animator> animator;
        std::vector<Ref<MeshRenderer>> parts;
    };

    Area _area;
    std::vector<Figure> _figures;
    std::vector<Ref<MeshRenderer>> _hidden;
};

// Sets the glasses in a row centred on the shelf's middle. Five glasses stand at -2, -1, 0, 1 and
// 2 steps from it, four at -1.5, -0.5, 0.5 and 1.5.
void AddGlasses(Object& shelf, const Data& tuning) {
    const int count = tuning.Get<int>("glasses");
    const float step = tuning.Get<float>("glassStep");
    const Vec3 middle = tuning.Get<Vec3>("shelf");
    // The data gives the shelf's middle, so half its height is added to reach the top face.
    const float standing = middle.y + tuning.Get<Vec3>("shelfSize").y / 2;
    const Vec3 size = tuning.Get<Vec3>("glassSize");
    for (int i = 0; i < count; ++i) {
        const float x = middle.x + (float(i) - float(count - 1) / 2) * step;
        Object& glass = shelf.AddChild("glass", {x, standing, tuning.Get<float>("glassZ")});
        glass.tag = BarGlass::kTag;
        AddModel(glass.AddChild("model"), "props/bar_glass");
        // The glass has its origin at its foot, so the box is raised by half its height to enclose
        // it.
        glass.Add<BoxCollider>(size, kUp * (size.y / 2));
        auto& body = glass.Add<RigidBody>();
        body.mass = tuning.Get<float>("glassMass");
        // A kinematic body ignores gravity and knocks, so the glass stands still until this is
        // switched off.
        body.SetKinematic(true);
        glass.Add<BarGlass>();
    }
}

// The component drives the object through its collider and body, so both are handed to it. The
// body starts kinematic and does not drop while it waits for a shot.
Bullet& AddBullet(Object& parent, const Data& tuning) {
    Object& object = parent.AddChild("bullet");
    AddModel(object.AddChild("model"), "props/bar_bullet");
    auto& bullet = object.Add<Bullet>();
    bullet.collid = object.Add<SphereCollider>(tuning.Get<float>("bulletRadius"));
    auto& body = object.Add<RigidBody>();
    body.mass = tuning.Get<float>("bulletMass");
    body.SetKinematic(true);
    bullet.rb = body;
    bullet.speed = tuning.Get<float>("speed");
    return bullet;
}

// Builds both marks and leaves it to the zone to choose between them. Only the open one pulses.
BarMinigameZone& AddSpot(Object& parent, const Area& area) {
    Object& spot = parent.AddChild("spot", area.center);
    AddTrigger(spot, area.Size(3));
    auto& zone = spot.Add<BarMinigameZone>();
    Object& open = spot.AddChild("open");
    AddModel(open, "marks/bar_spot");
    Tween::Scale(open, 1.08f, 0.6f).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopMode::Yoyo);
    zone.activeObjects.push_back(open);
    Object& closed = spot.AddChild("closed");
    AddModel(closed, "marks/closed_spot");
    zone.deactiveObject = closed;
    return zone;
}

Object& AddCamera(Object& parent, const Data& tuning) {
    Object& camera = parent.AddChild("camera", tuning.Get<Vec3>("camera")).Hide();
    auto& rig = camera.Add<CameraRig>();
    rig.priority = kCameraPriority;
    // The anchor is the camera's own child, so with no offset the rig keeps the camera at the
    // place from the data. The target is a sibling instead, so it does not move or turn with the
    // camera.
    rig.follow = camera.AddChild("anchor");
    rig.offset = kZero;
    rig.lookAt = parent.AddChild("cameraTarget", tuning.Get<Vec3>("lookAt"));
    rig.aimOffset = kZero;
    rig.fieldOfView = tuning.Get<float>("cameraFieldOfView");
    return camera;
}

Text& AddGift(UiParent bar, std::string name, float x) {
    const Theme& theme = Theme::Get();
    const Image& pill =
        AddShape(bar, std::move(name), Place::TopLeft(x - kGiftWidth / 2, 8, kGiftWidth, 40), theme.counter);
    AddImage(pill, "icon", Place::Left(-10, 0, 44, 44), Sprite("cash"));
    return AddText(pill, "amount", Place::Fill(34, 2, 6, 2), "", theme.price.Sized(22));
}

void AddScreen(MinigameBar& bar, BarMinigameManager& manager, OfficeModel& model) {
    const Theme& theme = Theme::Get();
    Object& canvas = bar.Self();
    AddScreenCanvas(canvas);

    const Image& panel = Kit::AddPanel(canvas, "bar", Place::TopLeft(12, 128, kBarWidth + 40, 138));
    bar.barUi = panel.Self();
    // The panel is 40 wider than the bar, so the bar begins 20 in. With 10 glasses and a small
    // gift at 4, the gap is 40 and the pill's middle is at 20 + 160 = 180. The big gift's middle
    // is at 20 + 400 - 62 = 358, so its right edge, 420, meets the bar's end.
    const float gap = kBarWidth / float(manager.glassCount);
    bar.gift1 = AddGift(panel, "smallGift", 20 + gap * float(manager.getGift1));
    // The big gift is for the whole shelf: it stands over the bar's end, inside the panel.
    bar.gift2 = AddGift(panel, "bigGift", 20 + kBarWidth - kGiftWidth / 2);
    const BarParts progress = Kit::AddBar(panel, "progress", Place::Top(0, 56, kBarWidth, 24), Tone::Yellow);
    progress.label.Self().Hide();
    bar.barProgress = progress.fill;
    Object& bullets = AddRect(panel, "bullets", Place::Top(0, 88, kBarWidth, kBulletSide)).Self();
    // Centres the row of bullets, 54 from one to the next: three stand at -54, 0 and 54, four at
    // -81, -27, 27 and 81.
    const float first = -(float(manager.bulletCount) - 1) / 2 * (kBulletSide + 10);
    for (int i = 0; i < manager.bulletCount; ++i) {
        bar.bullet.push_back(AddImage(bullets, "bullet",
                                      Place::Center(first + float(i) * (kBulletSide + 10), 0, kBulletSide, kBulletSide),
                                      Sprite("bullet")));
    }
    bar.bulletSp = {Sprite("bullet"), Sprite("bullet_used")};

    Object& hint = AddRect(canvas, "tapToPlay", Place::Bottom(0, 250, 360, 150)).Self();
    AddImage(hint, "hand", Place::Top(0, 0, 84, 84), Sprite("hand"));
    AddLocalizedText(hint, "text", Place::BottomBand(0, 56), "BarGameTap", theme.title.Sized(34));
    Tween::Scale(hint, 1.08f, 0.5f).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopMode::Yoyo);
    // The hint is drawn on the bar's canvas but belongs to the manager.
    manager.tapToPlay = hint;

    Object& popup = AddRect(canvas, "reward", Place::Fill()).Self();
    Kit::AddDimmer(popup);
    const Image& card = Kit::AddPanel(popup, "card", Place::Center(0, 0, 420, 400));
    Localize(Kit::AddRibbon(card, Place::TopBand(-30, 76), ""), "BarGameWin");
    const Image& stage = Kit::AddStage(card, "stage", Place::TopBand(64, 200, 24));
    AddImage(stage, "cash", Place::Center(0, -16, 130, 130), Sprite("cash"));
    bar.rewardAmountTxt =
        AddText(stage, "amount", Place::BottomBand(8, 60, 12), "", theme.title.Sized(50).Outlined(theme.ink));
    AddLocalizedText(card, "gift", Place::TopBand(272, 36), "BarGameGift", theme.name);
    MyButton& claim = AddPlainButton(card, "claim", Place::Bottom(0, 22, 240, 72), WordIDs::Claim);
    claim.button->onClickAuthored.Add(bar, &MinigameBar::GetReward);
    bar.claimBtn = claim.button;
    bar.rewardPopup = popup;
    bar.cAnim = AddCurrencyAnim(canvas);
    // Read while building, so the model's cashPos has to be set before this runs.
    bar.cashTarget = model.cashPos;
}

} // namespace

void BuildBarGame(Office1Scene& scene, Object& root) {
    const Data tuning = Data::Load("data/BarMinigame.json");
    const Area spot = scene.layout.Zone("barGame", "play");
    auto& manager = root.Add<BarMinigameManager>();
    manager.bulletCount = tuning.Get<int>("bullets");
    manager.getGift1 = tuning.Get<int>("smallGiftGlasses");

    // The shelf, the glasses and the spot are set up at the bar, and stand once it does.
    Object& stage = root.AddChild("stage").Hide();
    manager.stage = stage;
    // The solid's origin is lowered by half the shelf's height, because the shelf's own origin is
    // its middle.
    Object& shelf = stage.AddChild("shelf", tuning.Get<Vec3>("shelf")).SetLocalEuler(kUp * 180.0f);
    AddModel(shelf.AddChild("model"), "props/glass_shelf");
    AddSolid(shelf.AddChild("solid", -kUp * (tuning.Get<Vec3>("shelfSize").y / 2)), tuning.Get<Vec3>("shelfSize"),
             Layer::Barrier);
    // The glasses get a parent of their own: below the shelf, which is turned by half a turn,
    // their x and z would be reversed. Nothing else may be added to it, since its children are
    // counted as the glasses.
    Object& glasses = stage.AddChild("glasses");
    AddGlasses(glasses, tuning);
    manager.bottleParent = glasses;
    manager.glassCount = int(glasses.Children().size());

    const Data floor = tuning["floor"];
    Object& breaking = stage.AddChild("breakFloor", Area(floor).center - kUp * kBreakDepth);
    AddSolid(breaking, Area(floor).Size(kBreakDepth), Layer::Barrier);
    breaking.tag = BarGlass::kFloorTag;
    // The back counter below the shelf: a glass that tips forward smashes on it rather than falling through it onto
    // the bar's seat.
    const Area cabinet(tuning["cabinet"]);
    Object& counter = stage.AddChild("cabinet", cabinet.center);
    AddSolid(counter, cabinet.Size(tuning.Get<float>("cabinetHeight")), Layer::Barrier);
    counter.tag = BarGlass::kFloorTag;
    // Glasses and bullets go no further than the wall behind the bar, however hard they are hit.
    const Area backstop(tuning["backstop"]);
    // This carries no kFloorTag, unlike the slab and the cabinet, so it stops things without being
    // marked as a surface to smash on.
    AddSolid(stage.AddChild("backstop", backstop.center), backstop.Size(tuning.Get<float>("backstopHeight")),
             Layer::Barrier);

    manager._bullet = AddBullet(root, tuning);
    manager.aim = root.AddChild("aim", tuning.Get<Vec3>("aim"));
    AddModel(manager.aim->AddChild("model", tuning.Get<Vec3>("aimMarker")), "props/bar_aim");
    manager.aimReach = tuning.Get<float>("aimReach");
    manager.aimSeconds = tuning.Get<float>("aimSeconds");
    manager.lookAtPos = root.AddChild("lookAt", tuning.Get<Vec3>("lookAt"));
    manager.cam = AddCamera(root, tuning);
    // Sits on the root, not on the hidden stage, so that it does not depend on the stage being
    // shown.
    root.Add<ClearSightLine>(Area(tuning["clearView"]));
    manager.breakparticle = {"glassBreak", [](Object& effect) { AddEffect(effect, "glass_break"); }};

    // The spot is part of the stage, so nobody can step on it to start a game before the stage is
    // shown.
    manager.zone = AddSpot(stage, spot);
    manager.zone->minigameManager = manager;
    auto& bar = root.AddChild("screen").Add<MinigameBar>();
    manager.minigameBar = bar;
    // Comes last, as it reads the manager's counts and the small gift's place, and divides by the
    // number of glasses.
    AddScreen(bar, manager, scene.model);
}

} // namespace Quillmont
