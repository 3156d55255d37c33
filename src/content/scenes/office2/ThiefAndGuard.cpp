/*
 * Assembles the thief with his states, loot, effects and cameras, and the guard with the zone that
 * offers him. BuildThiefAndGuard makes the manager and the effects object first, since BuildThief
 * passes the effects to the brain and fills in their figure, arrow and cameras. ThiefBrain is the
 * hub: the targets, the animation controller and the loot pool are linked to it, and the spawner
 * gets it last. The guard himself is a recipe in sumoFactory, set up beside his zone.
 */
#include "content/scenes/office2/ThiefAndGuard.h"

#include "content/scenes/office/Roster.h"
#include "content/scenes/office2/Office2Scene.h"
#include "content/templates/Cameras.h"
#include "content/templates/Figure.h"
#include "content/templates/Stacks.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/bookstore/Sumo.h"
#include "game/bookstore/Thief.h"
#include "game/stacks/ItemPools.h"
#include "game/stacks/TokenZones.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

/// Out of sight below the store while he is away.
constexpr float kHiddenDepth = 40;
constexpr Vec3 kArrowHeight{0, 4.6f, 0};
constexpr float kLootZone = 2.4f;
/// Behind him, where it is seen to fall.
constexpr Vec3 kLootDrop{0, 0, -1.6f};
/// The guard faces along the pavement, towards whoever runs out of the door.
constexpr Vec3 kGuardFacing{0, 90, 0};

Data Tuning() {
    return Data::Load("data/Thief.json");
}

// Gives a state its own child object, named after the enum value, and stores that value in it.
// Type and value are passed separately, so they must be given as a matching pair.
template <class State>
void AddState(Object& states, ThiefAiState state) {
    states.AddChild(std::string(ThiefStateName(state))).Add<State>().state = state;
}

void BuildLoot(Object& root, const FactorySO<TokenInstance>* tokens, const Data& tuning) {
    auto& zone = AddZone<TokenPrintedZone>(root, "zone", {kZero, kLootZone, kLootZone}, "cash");
    auto& loot = root.Add<ThiefLoot>();
    // The loot and its zone share one holder, so the tokens in the pile are the ones the zone has
    // to give.
    loot.pile = zone._tokenHolder = AddStack<TokenHolder>(zone.Self(), "pile", kZero, "cash_pile");
    loot.tokenFactory = tokens;
    loot.tokens = tuning.Get<int>("lootTokens");
    loot.worth = tuning.Get<int>("lootWorth");
    root.Add<SpringUp>();
}

CameraRig& AddFollowCamera(Object& subject, std::string name, const Vec3& offset) {
    Object& rig = AddRoomCamera(subject, std::move(name), kZero);
    auto& camera = rig.Get<CameraRig>();
    camera.offset = offset;
    return camera;
}

ThiefBrain& BuildThief(Office2Scene& scene, ThiefFx& fx, const Data& tuning) {
    // A layout point at height 0 gives a hiding place at -40. The same vector places the thief and
    // becomes hidePosition in both the brain and the manager, so the three agree.
    const Vec3 hide = scene.layout.Point("thiefHide") - kUp * kHiddenDepth;
    Object& root = scene.root.AddChild("thief", hide);
    auto& agent = root.Add<NavAgent>();
    agent.speed = ThiefBrain::kSneakSpeed;
    agent.radius = 0.5f;

    Animator& animator = AddFigure(root, "thief", "thief");
    Object& figure = animator.Self();
    auto& brain = root.Add<ThiefBrain>();
    auto& clips = figure.Add<ThiefAnimationController>();
    clips.anim = animator;
    clips.brain = brain;
    brain.thiefAnimationController = clips;
    brain.hidePosition = hide;
    brain.fx = fx;
    // The bag is a part of the thief's own mesh, so his model must have a part of that name. The
    // effects get the same part below.
    brain.stolenBagObject = figure.Get<MeshRenderer>().Part("bag");
    // The animation's Steal event sets the moment of the theft. The lambda holds the controller by
    // reference, which works because both live on the same figure.
    animator.OnEventNamed("Steal", clips, [&clips] { clips.ANIM_EVENT_STEAL(); });

    // These markers hang from the scene, not from the thief, or they would move along with him.
    Object& points = scene.root.AddChild("thiefPoints");
    brain.exitPoint = points.AddChild("exit", scene.layout.Point("thiefExit"));
    brain.sumoPoint = points.AddChild("post", scene.layout.Point("guardPost"));
    brain.centerPoint = points.AddChild("centre", scene.layout.Point("thiefCentre"));
    brain.idlePoint = points.AddChild("idle", scene.layout.Point("thiefIdle"));

    auto& targets = root.Add<ThiefTargets>();
    targets.thiefBrain = brain;
    targets.sceneRoot = scene.root;
    brain.thiefTargets = targets;

    // The pool is a child of the thief, so the drop point stays 1.6 behind him wherever he goes.
    auto& pool = root.AddChild("loot", kLootDrop).Add<ThiefTokenPool>();
    const FactorySO<TokenInstance>* tokens = &scene.model.tokenPool->_factory;
    // The recipe outlives this call, so it takes its own copy of the tuning, which is a local of
    // BuildThiefAndGuard. It keeps a plain pointer to the token factory, which must therefore live
    // as long as the pool.
    pool.token.recipe = {"thiefLoot", [tokens, tuning](Object& loot) { BuildLoot(loot, tokens, tuning); }};
    brain.thiefTokenPool = pool;

    Object& states = root.AddChild("states");
    AddState<ThiefState_Hidden>(states, ThiefAiState::Hidden);
    AddState<ThiefState_Sneak>(states, ThiefAiState::Sneak);
    AddState<ThiefState_Steal>(states, ThiefAiState::Steal);
    AddState<ThiefState_Run>(states, ThiefAiState::Run);
    AddState<ThiefState_Scared>(states, ThiefAiState::Scared);
    AddState<ThiefState_Fight>(states, ThiefAiState::Fight);
    AddState<ThiefState_Wait>(states, ThiefAiState::Wait);
    AddState<ThiefState_HitBySumo>(states, ThiefAiState::HitBySumo);

    fx.thiefSkinRenderer = figure;
    fx.thiefBagRenderer = brain.stolenBagObject;
    Object& arrow = root.AddChild("arrow", kArrowHeight).Hide();
    // The scale sits on the child, apart from the arrow object that carries SpringUp.
    AddModel(arrow.AddChild("model").SetLocalScale(1.4f), "props/thief_arrow");
    arrow.Add<SpringUp>();
    fx.thiefRedArrow = arrow;
    fx.thiefVcm = AddFollowCamera(root, "thiefCam", tuning.Get<Vec3>("stealCamera"));
    fx.fightVcm = AddFollowCamera(root, "fightCam", tuning.Get<Vec3>("fightCamera"));
    // Where the guard meets him: both stand in view.
    fx.sumoVcm = AddFollowCamera(*brain.sumoPoint, "sumoCam", tuning.Get<Vec3>("guardCamera"));
    return brain;
}

void BuildSumo(Object& root) {
    Animator& animator = AddFigure(root, "sumo", "sumo");
    root.tag = "Sumo";
    auto& guard = root.Add<SumoBrain>();
    guard._animator = animator;
    animator.OnEventNamed("Hit", guard, [&guard] { guard.OnHitAnimationEvent(); });
    root.Add<SpringUp>();
}

void BuildGuardZone(Office2Scene& scene) {
    scene.office2.sumoFactory.recipe = {"sumo", BuildSumo};
    Roster roster(scene);
    auto& zone = roster.Helper<SumoUnlockZone>({"sumo", UnlockZoneIcon::Sumo, MissionID::None, {}, "sumoOff2"});
    // This object is placed by the sumo zone's spawn point. The layout point called guardPost is
    // another marker, used above for the brain's sumoPoint.
    Object& post =
        scene.root.AddChild("guardPost", scene.layout.ZonePoint("sumo", "spawn")).SetLocalEuler(kGuardFacing);
    zone.parent = post;
}

} // namespace

void BuildThiefAndGuard(Office2Scene& scene) {
    const Data tuning = Tuning();
    Object& root = scene.root.AddChild("thiefManager");
    auto& manager = root.Add<ThiefManager>();
    auto& fx = root.Add<ThiefFx>();
    manager.fx = fx;
    manager.thiefSecondsInterval = tuning.Get<int>("interval");
    fx.spawnParticle = AddEffect(root.AddChild("poof"), "thief_poof");
    fx.fightParticle = AddEffect(root.AddChild("fight"), "fight_cloud");
    fx.fightParticle->Stop();

    ThiefBrain& brain = BuildThief(scene, fx, tuning);
    // Read back from the finished brain, so this has to follow BuildThief.
    manager.hidePosition = brain.hidePosition;
    auto& spawner = root.Add<ThiefSpawner>();
    spawner.thiefBrain = brain;
    manager.spawner = spawner;
    BuildGuardZone(scene);
}

} // namespace Quillmont
