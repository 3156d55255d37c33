/*
 * Builds the player's figure with his body, stacks, gauge, label and booster looks, then ties him
 * to the joystick and the follow camera through the office's record. AddPlayer is the way in:
 * BuildPlayer must finish first, because the record takes the movement controller that it creates.
 * What hangs under the figure takes on its scale, while the foot ring, the step puffs and the
 * pocket hang on the root and do not. Two small components work on each frame: one spreads the
 * carried stacks, the other shifts the camera for the advert banner.
 */
#include "content/templates/PlayerTemplate.h"

#include "content/templates/Figure.h"
#include "content/templates/Signs.h"
#include "content/templates/Skins.h"
#include "content/templates/Stacks.h"
#include "content/windows/Kit.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/HolderPhysics.h"
#include "game/player/Player.h"
#include "game/player/PlayerBoosterController.h"
#include "game/player/PlayerGrounderMovement.h"
#include "game/player/PlayerMaxLabel.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/PlayerTransportCheck.h"
#include "packages/ads/AdMediation.h"
#include "packages/particles/ParticleFlow.h"

namespace Quillmont {
namespace {

/// Keeps the body clear of the floor, which it could otherwise catch on at the seams between rooms.
constexpr float kClearance = 0.05f;

/// Slides the stacks below its object side by side, so that loads of several kinds do not stand inside each other.
class StackRow final : public Component {
public:
    explicit StackRow(float gap) : _gap(gap) {}

private:
    static constexpr float kSlideSpeed = 6;

    // The stacks are gathered once, so one that is added below the object later is never slid.
    void OnCreated() override { _stacks = Self().FindAllInChildren<Holder>(); }
    void OnUpdate() override {
        const auto loads = std::ranges::count_if(_stacks, [](const Ref<Holder>& stack) { return !stack->IsEmpty(); });
        // Centres the row on the loads in hand: with two loads they stand at -gap/2 and +gap/2,
        // with three at -gap, 0 and +gap. With none, (0 - 1) / 2 would be negative, so it is held
        // at 0 and the row starts in the middle.
        Vec3 place = -kRight * _gap * std::max(0.0f, float(loads - 1) / 2);
        for (const Ref<Holder>& stack : _stacks) {
            // An empty stack heads for the place of the next load but takes up no room. With only
            // boxes and books loaded, an empty paper stack before them waits at -gap/2, where the
            // boxes stand. The whole local position is driven, so any offset that a stack was
            // created with is slid away.
            stack->Self().SetLocalPosition(
                MoveTowards(stack->Self().LocalPosition(), place, kSlideSpeed * Time::Delta()));
            if (!stack->IsEmpty()) place.x += _gap;
        }
    }

    float _gap;
    std::vector<Ref<Holder>> _stacks;
};

RigidBody& AddBody(Object& root, const Data& data) {
    const auto height = data.Get<float>("height");
    // The capsule's middle is raised by half its height and the clearance: at a height of 1.8 it
    // lies at 0.95.
    root.Add<CapsuleCollider>(data.Get<float>("radius"), height, kUp * (height / 2 + kClearance));
    auto& body = root.Add<RigidBody>();
    body.useGravity = false;
    body.friction = 0;
    // With gravity off as well, physics never moves him up or down, and the frozen rotation keeps
    // a collision from tipping or turning him.
    body.freezePosition.y = true;
    body.freezeRotation = glm::bvec3(true);
    return body;
}

void AddGrounder(Object& root, const Data& data) {
    auto& grounder = root.Add<PlayerGrounderMovement>();
    grounder.castRadius = data.Get<float>("castRadius");
    grounder.velocityMultOrigin = data.Get<float>("velocityAhead");
    grounder.velocityDirOrigin = data.Get<float>("directionAhead");
    grounder.heightIncrease = data.Get<float>("heightIncrease");
}

PlayerMovementController& AddMovement(Object& root, Animator& animator, const Data& data) {
    auto& movement = root.Add<PlayerMovementController>();
    movement.rotationSpeed = data.Get<float>("turnRate");
    movement.rb = AddBody(root, data["body"]);
    AddGrounder(root, data["grounder"]);

    movement._agent = root.Add<NavAgent>();
    movement._agent->speed = data.Get<float>("scriptedSpeed");
    // The agent starts off, which leaves the rigid body as the one thing that moves him until a
    // scripted walk needs the agent.
    movement._agent->SetEnabled(false);

    const auto foot = data.Get<Vec3>("foot");
    movement.rightFootParticle = AddEffect(root.AddChild("right foot", foot), "step_puff");
    // The data gives the right foot; the left is its mirror in x, so (0.2, 0, 0.1) becomes (-0.2,
    // 0, 0.1).
    movement.leftFootParticle = AddEffect(root.AddChild("left foot", foot * Vec3(-1, 1, 1)), "step_puff");
    animator.OnEventNamed("StepRight", movement, [&movement] { movement.ShowFootParticleRight(); });
    animator.OnEventNamed("StepLeft", movement, [&movement] { movement.ShowFootParticleLeft(); });
    return movement;
}

/// The stacks go under the figure, to lean away from the camera as it does.
void AddStacks(Player& player, Object& figure, const Data& data) {
    // Undoes the figure's scale, so that items keep their true size in his hands: a figure at 1.25
    // gives 0.8 here, and the product is 1. Both sides must read the same "scale" from the data.
    // The offset of the hands is still scaled with the figure.
    Object& hands =
        figure.AddChild("hands", kFigureHands + data.Get<Vec3>("reach")).SetLocalScale(1 / data.Get<float>("scale"));
    hands.Add<StackRow>(data.Get<float>("stackGap"));
    player._paperHolder = AddStack<PaperHolder>(hands, "paper", kZero, "paper_column", 0);
    player._boxHolder = AddStack<BoxHolder>(hands, "boxes", kZero, "box_column", 0);
    player._bookHolder = AddStack<BookHolder>(hands, "books", kZero, "book_column", 0);
    // Nothing ever takes a toy off him, so his room for them stays 0.
    player._toyHolder = AddStack<ToyHolder>(hands, "toys", kZero, "toy_column", 0);
    player._paperHolder->Self().Add<PaperHolderPhysics>();
    player._boxHolder->Self().Add<BoxHolderPhysics>();
    player._bookHolder->Self().Add<BookHolderPhysics>();
}

void AddGauge(Object& root, const Vec3& position) {
    const Theme& theme = Theme::Get();
    Canvas& canvas = AddWorldCanvas(root, "gauge", position, {36, 36});
    canvas.hiddenByWorld = false;
    const ShapeStyle dial{.face = theme.ink, .radius = ShapeStyle::kRound, .outline = Color(), .outlineWidth = 3};
    AddShape(canvas, "dial", Place::Fill(), dial);
    Image& fill =
        AddShape(canvas, "fill", Place::Fill(5), {.face = theme.BarShape(Tone::Green).face, .radius = dial.radius});
    fill.fillMethod = FillMethod::Clockwise;

    auto& gauge = root.Add<PlayerTransportCheck>();
    gauge.transportationImg = fill;
    gauge.canvasGroup = canvas.Self().Add<CanvasGroup>();
}

PlayerMaxLabel& AddFullLabel(Object& root, const Vec3& offset) {
    auto& label = root.AddChild("full").Add<PlayerMaxLabel>();
    // The offset goes to the label and not to AddChild, because the label places itself by what it
    // follows.
    label._follow = root;
    label.offset = offset;
    label._textObject = AddFullSign(label.Self(), "sign");
    return label;
}

PlayerBoosterController& AddBoosterLooks(Object& root, Object& figure) {
    auto& looks = root.Add<PlayerBoosterController>();
    looks.scooter = {AddScooter(figure)};
    looks.feverModeParticle = AddEffect(root.AddChild("fever").Hide(), "fever").Self();
    return looks;
}

Player& BuildPlayer(Object& root) {
    const Data data = Data::Load("data/Player.json");
    root.tag = "Player";
    auto& player = root.Add<Player>();
    player._animationController = AddStaffFigure(root, data.Get<std::string>("look"));
    // The figure must exist before the steps below: the movement and the skins need its Animator,
    // and the stacks and the scooter hang on it.
    Object& figure = player._animationController->Self().SetLocalScale(data.Get<float>("scale"));
    AddModel(root.AddChild("ring"), "marks/foot_ring");

    player._playerMovementController = AddMovement(root, figure.Get<Animator>(), data);
    AddStacks(player, figure, data);
    AddGauge(root, data.Get<Vec3>("gauge"));
    player._maxLabel = AddFullLabel(root, data.Get<Vec3>("fullLabel"));
    player.playerBoosterController = AddBoosterLooks(root, figure);
    AddSkinApplier<ManagerSkin>(figure.Get<Animator>());

    Object& pocket = root.AddChild("pocket", data.Get<Vec3>("pocket"));
    player.playerTokenReceivePoint = pocket;
    player.particleCash = AddFlow(pocket, kZero, "cash_flow", "pay");
    player.particleGem = AddFlow(pocket, kZero, "gem_flow", "pay");
    return player;
}

/// While the advert banner shows, frames the player in the middle of what it leaves in view.
class MakesRoomForTheBanner final : public Component {
public:
    // The rig's offsets are remembered as they are now, so they must be set before this is built.
    // A later change made straight to the rig lasts only until the next late update.
    explicit MakesRoomForTheBanner(CameraRig& rig) : _rig(rig), _offset(rig.offset), _aimOffset(rig.aimOffset) {}

private:
    static constexpr Vec3 kShift{0, 0, -1.2f}; ///< Half the banner's height, on the floor by the player.

    void OnLateUpdate() override {
        // Added to the remembered offsets and not to the current ones, or the camera would drift
        // by 1.2 on every frame. Camera and aim move by the same amount, so the angle of view
        // stays as it was.
        const Vec3 shift = AdMediation::Current().IsBannerShown() ? kShift : kZero;
        _rig->offset = _offset + shift;
        _rig->aimOffset = _aimOffset + shift;
    }

    Ref<CameraRig> _rig;
    Vec3 _offset, _aimOffset;
};

} // namespace

void AddPlayer(Object& root, const Vec3& spawn, OfficeModel& office) {
    Player& player = BuildPlayer(root.AddChild("player", spawn).SetEuler({0, 180, 0}));
    // The record must hold the player before the joystick is attached through it and before the
    // locker room manager is given the record.
    office.player = player._playerMovementController;
    office.player->variableJoystick = Kit::AddJoystick(root);
    AddLockerRoomManager(root, office);

    root.AddChild("camera").Add<Camera>();
    office.virtualCamera = root.AddChild("follow camera").Add<CameraRig>();
    office.virtualCamera->follow = office.virtualCamera->lookAt = player.Self();
    office.virtualCamera->Self().Add<MakesRoomForTheBanner>(*office.virtualCamera);
}

} // namespace Quillmont
