/*
 * Builds two bosses on one body: the visitor, whose builder the room controller keeps as a
 * template, and the greeter of the first meeting. AddBody gives either of them a figure, a
 * navigation agent and a speech bubble, and the two builders then set what differs. BuildBoss
 * takes its places from the office layout and writes the first spawn and exit points into the
 * office's record, from which it also reads the player.
 */
#include "content/scenes/office/Boss.h"

#include "content/templates/Figure.h"
#include "content/templates/Signs.h"
#include "content/windows/BossWindows.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "game/boss/BossController.h"
#include "game/boss/BossRoom.h"
#include "game/boss/OnBoardingManager.h"
#include "game/localization/LocalizationComponents.h"
#include "game/stacks/TokenZones.h"

namespace Quillmont {
namespace {

constexpr float kBossSpeed = 6;
constexpr float kTalkingDistance = 2.6f;
constexpr float kGreetingDistance = 3.5f;
constexpr Vec3 kBubblePlace{0, 6.6f, 0};
constexpr Vec2 kBubbleSize{236, 88};
constexpr int kCameraPriority = 20;

/// Returns his speech bubble.
Object& AddBody(BossFigure& boss, std::string_view words) {
    boss.animator = AddFigure(boss.Self(), "boss", "boss");
    boss.agent = boss.Self().Add<NavAgent>();
    boss.agent->speed = kBossSpeed;
    // Starts disabled, so he stays where he is put until something enables the agent.
    boss.agent->SetEnabled(false);
    boss.minDistanceToTarget = kTalkingDistance;
    return AddSpeechBubble(boss.Self(), "bubble", kBubblePlace, words, kBubbleSize);
}

void BuildVisitingBoss(Object& root) {
    auto& boss = root.Add<BossController>();
    boss.dialogs = {"BossJoyRoomLine", "BossBookZoneLine"};
    boss.dialogCanvas = AddBody(boss, "FollowMe");
    // The search includes hidden objects, so it finds the text whether or not the bubble is
    // showing.
    boss.dialogText = boss.dialogCanvas->FindInChildren<LocalizationTextMeshProComponent>(Hidden::Include);
    auto& gifts = root.Add<TokenCreator_BossGift>();
    // Stays off until a gift is due to be handed out; its spawn point is at his hands and its end
    // point behind his back.
    gifts.SetEnabled(false);
    gifts._tokenSpawnPoint = root.AddChild("hands", kFigureHands);
    gifts._tokenEndPoint = root.AddChild("behind", -kForward);
    boss.tokenCreatorBossGift = gifts;
}

std::vector<Ref<Object>> AddPoints(Object& parent, const OfficeLayout& layout, const std::string& list) {
    std::vector<Ref<Object>> points;
    // The points of one list all get the list's name, so tell them apart by their order in the
    // vector and not by a search for the name.
    for (const Vec3& point : layout.Points(list)) points.emplace_back(parent.AddChild(list, point));
    return points;
}

} // namespace

void BuildBoss(OfficeScene& scene) {
    Object& root = scene.root.AddChild("bossRoom");
    const StationLayout desk = scene.layout.Station("boss");
    auto& room = root.Add<BossRoomController>();
    room.initPos = root.AddChild("seat").SetPose(desk.Point("seat"), desk.rotation);
    // Stores just a name and a builder. No visiting boss exists after this call, and
    // BuildVisitingBoss runs when the template is made into an object.
    room.bossTemplate = {"boss", BuildVisitingBoss};

    auto& visits = root.Add<OnBoardingManager>();
    visits.player = scene.model.player;
    visits.bossCamera = root.AddChild("camera").Hide().Add<CameraRig>();
    visits.bossCamera->priority = kCameraPriority;
    visits.bossPositionTarget = AddPoints(root, scene.layout, "bossTargets");
    visits.playerTargetPosition = AddPoints(root, scene.layout, "playerTargets");

    scene.model.spawnPoint = root.AddChild("firstSpawn", scene.layout.Point("firstBossSpawn"));
    scene.model.exitPoint = root.AddChild("firstExit", scene.layout.Point("firstBossExit"));
}

void BuildGreetingBoss(Object& root) {
    auto& boss = root.Add<InitBoss>();
    boss.bubble = AddBody(boss, "BossDialogeProfile");
    // Has to follow AddBody, which sets the shorter talking distance: 2.6 becomes 3.5 here.
    boss.minDistanceToTarget = kGreetingDistance;
}

} // namespace Quillmont
