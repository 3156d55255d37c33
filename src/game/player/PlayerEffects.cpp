// What the player's messages do by themselves.
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/player/PlayerMovementController.h"

namespace Quillmont {
namespace {

// Seconds between the spawn and the moment he obeys the stick.
constexpr float kControlDelay = 0.2f;

} // namespace

void PlayerSpawn::Execute() {
    Simulation::Schedule<EnablePlayerInput>(kControlDelay);
}

void EnablePlayerInput::Execute() {
    const Ref<PlayerMovementController> player = CurrentOffice().player;
    if (!player) return;
    // Manual mode also switches the navigation agent off and makes the body dynamic again.
    player->PlayerCanControll();
    player->SwitchToManualMode();
}

void DisablePlayerInput::Execute() {
    // The next fixed update sees the cleared flag and zeroes his velocity.
    if (const auto player = CurrentOffice().player) player->canControllByUser = false;
}

} // namespace Quillmont
