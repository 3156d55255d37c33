/*
 * Directs the boss's visit by messages. A call waits, then hands over the boss of the boss room;
 * he is kept here, followed by the camera and sent to the player, who is frozen. While he awaits
 * the end of his narration, a move message sends him to his place and the player after him. A
 * separate message walks the player alone and needs no boss.
 */
#include "game/boss/OnBoardingManager.h"

#include "engine/render/Camera.h"
#include "game/boss/BossController.h"
#include "game/boss/BossRoom.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/player/PlayerMovementController.h"

namespace Quillmont {
namespace {

constexpr float kCallSeconds = 3;
constexpr float kHeadStart = 0.5f;
/// From the start of the walk into the joy room to the end of the staff's introduction.
constexpr float kIntroductionSeconds = 3;

} // namespace

void OnBoardingManager::OnEnabled() {
    WhileEnabled(CallingBossEvent::OnExecute(), &OnBoardingManager::StartOnboarding);
    WhileEnabled(ComingBossEvent::OnExecute(), &OnBoardingManager::OnSpawnBoss);
    WhileEnabled(MoveTowardStorageEvent::OnExecute(), &OnBoardingManager::MovePlayerTowardStorage);
    WhileEnabled(MoveTowardTargetEvent::OnExecute(),
                 [this](const MoveTowardTargetEvent& move) { MovePlayerTowardTarget(move.targetIndex); });
    WhileEnabled(PlayerMoveTowardTargetEvent::OnExecute(),
                 [this](const PlayerMoveTowardTargetEvent& move) { PlayerTowardTarget(move.targetIndex); });
}

void OnBoardingManager::StartOnboarding() {
    After(kCallSeconds, [] {
        CurrentOffice()._DontShowInterstatial = true;
        // The boss is looked up when the three seconds are over, so one spawned during the wait is
        // found.
        Simulation::Schedule<ComingBossEvent>().boss = BossRoomController::Instance()->boss;
    });
}

void OnBoardingManager::OnSpawnBoss(const ComingBossEvent& coming) {
    boss = coming.boss;
    // Without a boss the visit stops before the camera and the player's controls are touched.
    if (!boss) return;
    bossCamera->follow = bossCamera->lookAt = boss->Self();
    MoveBossToPlayer();
}

void OnBoardingManager::MoveBossToPlayer() {
    bossCamera->Self().Show();
    player->PlayerCantControll();
    boss->MoveTowardPlayer();
}

bool OnBoardingManager::NarrationRuns() const {
    return boss && boss->AwaitsNarration();
}

void OnBoardingManager::MovePlayerTowardStorage() {
    // Checked before the flag is cleared, so that a message from another window, outside a visit,
    // doesn't change it.
    if (!NarrationRuns()) return;
    CurrentOffice()._DontShowInterstatial = false;
    MovePlayerTowardTarget(kBookZoneTarget);
}

void OnBoardingManager::MovePlayerTowardTarget(int targetIndex) {
    if (!NarrationRuns()) return;
    // Both lists are read with the same index and at() throws outside them, so they need an entry
    // for each target in the same order.
    boss->MoveTowardTarget(*bossPositionTarget.at(size_t(targetIndex)));
    After(kHeadStart, [this, target = playerTargetPosition.at(size_t(targetIndex))] {
        player->SwitchToAIMode();
        // The arrival callback holds the player itself and doesn't depend on this manager.
        player->MovePlayerToTarget(target, [walker = player] { walker->SwitchToManualMode(); });
    });
}

void OnBoardingManager::PlayerTowardTarget(int targetIndex) {
    After(kHeadStart, [this, targetIndex] {
        // No visit has frozen the player here, so this walk takes control itself and returns it on
        // arrival.
        player->PlayerCantControll();
        player->SwitchToAIMode();
        player->MovePlayerToTarget(playerTargetPosition.at(size_t(targetIndex)), [walker = player] {
            walker->SwitchToManualMode();
            walker->PlayerCanControll();
        });
        if (targetIndex == kJoyRoomInsideTarget) {
            // The first visit may have ended it already; a second end would report it twice.
            After(kIntroductionSeconds, [] {
                if (MissionCreator::Instance()->IsCurrent(MissionID::OnBoardMood)) {
                    EndMissionEvent::Raise(MissionID::OnBoardMood);
                }
            });
        }
    });
}

} // namespace Quillmont
