/*
 * Walks the boss with his navigation agent and runs the welcome of a new player on top of that
 * walk. The greeting is one routine: he comes to the player, speaks, opens the profile narration
 * and leaves, and the player gets control back only once that second walk has ended.
 */
#include "game/boss/BossFigure.h"

#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/kernel/OfficeModel.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/player/PlayerMovementController.h"

namespace Quillmont {
namespace {

constexpr float kFreezeDelay = 0.5f;
constexpr float kBreathSeconds = 0.5f;
constexpr float kGreetingSeconds = 4;

} // namespace

Routine BossFigure::Chase(Ref<Object> target, float distance) {
    agent->SetEnabled(true);
    agent->isStopped = false;
    animator->SetBool("Sit", false);
    animator->SetBool("Walk", true);
    // The destination is set again every frame to follow a moving target. The path is asked about
    // one frame after the request, and having none ends the walk early, so a caller can't tell
    // arrival from giving up.
    while (Distance(Flat(Self().Position()), Flat(target->Position())) >= distance) {
        agent->SetDestination(target->Position());
        co_await NextFrame();
        if (!agent->HasPath()) break;
    }
    agent->isStopped = true;
    animator->SetBool("Walk", false);
    animator->SetBool("Idle", true);
}

void InitBoss::OnFirstFrame() {
    // Runs beside the greeting, not inside it. Greet waits at least 4.5 seconds before it returns
    // control, so this lock at 0.5 comes first.
    After(kFreezeDelay, [] { CurrentOffice().player->PlayerCantControll(); });
    StartRoutine(Greet());
}

Routine InitBoss::Greet() {
    co_await Chase(CurrentOffice().player->Self(), minDistanceToTarget);
    co_await Seconds(kBreathSeconds);
    bubble->Show();
    co_await Seconds(kGreetingSeconds);
    bubble->Hide();
    MissionHandlerOffice1::Instance()->profileNaration->Show();
    co_await Chase(CurrentOffice().exitPoint, minDistanceToTarget);
    CurrentOffice().player->PlayerCanControll();
    Self().Hide();
}

} // namespace Quillmont
