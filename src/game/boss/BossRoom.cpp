/*
 * Spawns the seated boss, whom OnBoardingManager later calls to the player, and opens a zone after
 * a countdown.
 */
#include "game/boss/BossRoom.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/boss/BossController.h"
#include "game/kernel/messages/MissionMessages.h"

#include <fmt/format.h>

namespace Quillmont {

void BossRoomController::OnEnabled() {
    // Subscribed first, so that the message scheduled next finds its listener.
    WhileEnabled(SpawnBossEvent::OnExecute(), &BossRoomController::SpawnBoss);
    Simulation::Schedule<SpawnBossEvent>();
}

void BossRoomController::SpawnBoss() {
    boss = Instantiate(bossTemplate).Get<BossController>();
    boss->SitDown();
}

Routine BossRoomTimer::CountDown() {
    for (float remainingTime = timerValue; remainingTime > 0;) {
        // Counts down before showing: 65 starts at 01:04, and 2.5 takes three waits.
        const int seconds = std::max(int(--remainingTime), 0);
        timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        co_await Seconds(1);
    }
    zoneText->Self().Show();
    timerText->Self().Hide();
    zoneColl->SetEnabled(true);
}

} // namespace Quillmont
