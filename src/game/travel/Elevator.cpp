/*
 * Leads the player from the sale of the way to the ride itself. UnlockElevatorEvent, which
 * ElevatorOnBoarding schedules, brings up the sale zone, while OpenNextOffice makes the doors
 * usable through CommingSoonState. From then on, entering the trigger opens the doors and starts a
 * countdown that fills the commingSoon panel, and leaving cancels both. A countdown that runs out
 * saves the target's scene name and shows the loading dialog.
 */
#include "game/travel/Elevator.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/player/Player.h"
#include "game/sound/AudioManager.h"
#include "game/zones/Confetti.h"
#include "game/zones/Props.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr float kConfettiHeight = 3;
constexpr float kOpenEventDelay = 0.2f; ///< Seconds after the doors' clip.

bool IsPlayer(const Collider& body) {
    return body.Self().Find<Player>() != nullptr;
}

} // namespace

void ElavatorCanvasView::SetUnlockView(bool unlocked) {
    if (_lock) _lock->SetActive(!unlocked);
    if (_enterTextObject) _enterTextObject->SetActive(unlocked);
}

void ElavatorCanvasView::UpdateProgressView(float value, float maximum) {
    // A maximum of zero shows an empty bar instead of dividing by zero.
    if (fillerImage) fillerImage->SetFill(maximum > 0 ? value / maximum : 0);
}

void ElavatorCanvasView::UpdateText(const std::string& value) {
    if (text) text->SetText(value);
}

bool Elevator::ElevatorUnlocked() {
    const OfficeManager& offices = OfficeManager::Load();
    const Ref<OfficeInformation> next = offices.GetNextOffice();
    // In the last office there is no next one to wait for, so the answer is true.
    return !next || offices.IsOfficeUnlucked(next->officeName);
}

Ref<OfficeInformation> Elevator::GetNextOfficeScene() {
    const OfficeManager& offices = OfficeManager::Load();
    if (Ref<OfficeInformation> next = offices.GetNextOffice()) return next;
    // From the last office the ride goes back to the one before it.
    return offices.GetPreviusOffice(offices.GetCurrentOffice()->officeName);
}

void Elevator::OnEnabled() {
    WhileEnabled(UnlockElevatorEvent::OnExecute(), &Elevator::onUnlockElevator);
    WhileEnabled(OpenNextOffice::OnExecute(), &Elevator::OpenOffice);
}

void Elevator::OnFirstFrame() {
    isUnlock = ElevatorUnlocked();
    // A stored 1 makes the doors usable from the start, without another OpenNextOffice message.
    CommingSoonState(Store::GetInt("OpenNextOffice") == 1);
    if (view) view->Self().Hide();
    _nextOfficeUnlockZone->ShowView(isUnlock);
}

void Elevator::CommingSoonState(bool shown) {
    commingSoon->Self().SetActive(shown);
    if (closedLook) closedLook->SetActive(!shown);
    canUseElavator = shown;
    // The panel is hidden as a whole while the doors are unusable, so its own lock is switched off
    // in both states.
    commingSoon->SetUnlockView(true);
}

void Elevator::onUnlockElevator() {
    Vec3 place = view->Self().Position();
    // The burst keeps the panel's x and z but has a fixed height, wherever the panel hangs.
    place.y = kConfettiHeight;
    ThrowConfetti(place);
    isUnlock = true;
    _nextOfficeUnlockZone->ShowView(true);
    AudioManager::PlaySoundEffect(AudioType::Upgrade);
}

void Elevator::OnTriggerEnter(Collider& body) {
    if (!IsPlayer(body) || !canUseElavator) return;
    OpenElavatorDoors();
    counter = CountDown(
        *this, [this](float remaining) { UpdateProgress(remaining); }, [this] { EnterElevator(); }, timeToActive);
}

void Elevator::OnTriggerExit(Collider& body) {
    if (!IsPlayer(body)) return;
    // Passing the full wait as the remaining time empties the bar for the next visit.
    UpdateProgress(timeToActive);
    counter.StopCountDown();
    CloseElavatorDoors();
}

void Elevator::UpdateProgress(float remaining) {
    // The bar shows time spent, not time left: with a wait of 2 and 0.5 remaining, it gets 1.5 of
    // 2, which is 0.75 full.
    commingSoon->UpdateProgressView(timeToActive - remaining, timeToActive);
}

void Elevator::OpenElavatorDoors() {
    _doorsOpen = true;
    _animator->SetTrigger(animatorOpenTrigger);
    Simulation::Schedule<ElevatorOpenEvent>(_animator->StateLength() + kOpenEventDelay);
}

void Elevator::CloseElavatorDoors() {
    // Doors that stayed shut are not closed again: the clip would first throw them open.
    if (std::exchange(_doorsOpen, false)) _animator->SetTrigger(animatorCloseTrigger);
    Simulation::Schedule<ElavatorCloseEvent>(_animator->StateLength());
}

void Elevator::EnterElevator() {
    const Ref<OfficeInformation> target = GetNextOfficeScene();
    // Leaves before anything is scheduled or saved when there is no other office to go to.
    if (!target) return;
    Simulation::Schedule<ChangeOfficeEvent>();
    PlayerprefManager::SetOfficeName(target->gameScene);
    Log::Info("ElavatorOpened");
    WindowController::ShowDialogAsync(WindowType::LoadingMap, WindowShowType::OVER_CURRENT);
}

void ElevatorOnBoarding::OnEnabled() {
    WhileEnabled(UnlockNextOffice::OnExecute(), &ElevatorOnBoarding::ShowElevatorTutorial);
}

void ElevatorOnBoarding::OnFirstFrame() {
    // Any count but one hides this object, since the tutorial belongs to the step from the first
    // office to the second.
    if (OfficeManager::Load().GetNumberOfUnlockedOffice() != 1) Self().Hide();
}

void ElevatorOnBoarding::ShowElevatorTutorial() {
    Simulation::Schedule<UnlockElevatorEvent>(kDelaySeconds);
}

} // namespace Quillmont
