/*
 * Runs a countdown while the player stands in the zone, shows it on the optional filler, and at
 * its end saves the target's scene name and brings up the loading dialog.
 */
#include "game/travel/GoToBookStore.h"

#include "game/kernel/DataAssets.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/player/Player.h"
#include "game/travel/Elevator.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

bool IsPlayer(const Collider& body) {
    return body.Self().Find<Player>() != nullptr;
}

} // namespace

void GoToBookStore::OnTriggerEnter(Collider& body) {
    if (!IsPlayer(body)) return;
    counter = CountDown(
        *this, [this](float remaining) { UpdateProgress(remaining); }, [this] { EnterElevator(); }, timeToActive);
}

void GoToBookStore::OnTriggerExit(Collider& body) {
    if (!IsPlayer(body)) return;
    // The full wait as remaining time means zero progress, so the bar is empty again after an
    // early exit.
    UpdateProgress(timeToActive);
    counter.StopCountDown();
}

void GoToBookStore::UpdateProgress(float remaining) {
    if (filler) filler->UpdateProgressView(timeToActive - remaining, timeToActive);
}

Ref<OfficeInformation> GoToBookStore::GetNextOfficeScene() {
    // Sharing the elevator's choice keeps both ways out of an office leading to the same place.
    return Elevator::GetNextOfficeScene();
}

void GoToBookStore::EnterElevator() {
    const Ref<OfficeInformation> target = GetNextOfficeScene();
    if (!target) return;
    PlayerprefManager::SetOfficeName(target->gameScene);
    WindowController::ShowDialogAsync(WindowType::LoadingMap, WindowShowType::OVER_CURRENT);
}

} // namespace Quillmont
