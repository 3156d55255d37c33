/*
 * Walks the boss through a visit in two halves. FetchPlayer chases the player, takes his input
 * away and asks for the narration. MoveTowardTarget has to be called afterwards to start Lead,
 * which walks to the target, speaks, returns control and brings the boss back to his seat. Gifts
 * can be created only during the walks.
 */
#include "game/boss/BossController.h"

#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "game/boss/BossRoom.h"
#include "game/boss/OnBoardingManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/TokenZones.h"

namespace Quillmont {
namespace {

constexpr float kTalkSeconds = 5;
constexpr float kOnTheSpot = 0.5f;

} // namespace

void BossController::SitDown() {
    const Object& seat = *BossRoomController::Instance()->initPos;
    agent->SetEnabled(false);
    animator->SetBool("Idle", false);
    animator->SetBool("Sit", true);
    Self().SetPose(seat.Position(), seat.Rotation());
}

Routine BossController::ChaseWithGifts(Ref<Object> target, float distance) {
    tokenCreatorBossGift->SetEnabled(true);
    tokenCreatorBossGift->canCreate = true;
    co_await Chase(target, distance);
    tokenCreatorBossGift->canCreate = false;
}

Routine BossController::FetchPlayer() {
    co_await ChaseWithGifts(CurrentOffice().player->Self(), minDistanceToTarget);
    // Set before the messages are scheduled, so AwaitsNarration is already true when the narration
    // opens.
    _awaitsNarration = true;
    Simulation::Schedule<DisablePlayerInput>();
    Simulation::Schedule<OpenCeoPopupEvent>();
    CurrentOffice().player->StopPlayer();
}

void BossController::MoveTowardTarget(Object& target) {
    _awaitsNarration = false;
    StartRoutine(Lead(target));
}

Routine BossController::Lead(Ref<Object> target) {
    co_await ChaseWithGifts(target, kOnTheSpot);
    // Read once and kept, so the dialog and the missions agree even if the stored index changes
    // during the talk.
    const bool atBookZone = PlayerprefManager::GetBossTargetIndex() == kBookZoneTarget;
    OnBoardingManager::Instance()->bossCamera->Self().Hide();
    agent->SetEnabled(false);
    Self().SetRotation(LookRotation(-kRight));
    // There are only two dialogs, so any target but the book zone, such as kJoyRoomWalkTarget with
    // its 2, falls back to the joy room's.
    dialogText->ChangeID(dialogs[atBookZone ? kBookZoneTarget : kJoyRoomTarget]);
    SetDialogActive(true);
    Store::SetInt("StorageOnboarding", 1);
    co_await Seconds(kTalkSeconds);

    Simulation::Schedule<ComeBackBossEvent>();
    if (atBookZone) EndMissionEvent::Raise(MissionID::ComeBossBookzone);
    EndMissionEvent::Raise(MissionID::ComeBossJoyroom);
    SetDialogActive(false);
    // Control returns before the walk back, so the player need not wait for the boss to sit down.
    CurrentOffice().player->PlayerCanControll();
    co_await ChaseWithGifts(BossRoomController::Instance()->initPos, kOnTheSpot);
    SitDown();
}

} // namespace Quillmont
