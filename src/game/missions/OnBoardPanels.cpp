/*
 * Ends a mission from a panel's button, holds back a close button, and clears floor hints that the
 * player walks into.
 */
#include "game/missions/OnBoardPanels.h"

#include "engine/ui/Image.h"
#include "game/kernel/messages/MissionMessages.h"

namespace Quillmont {
namespace {

constexpr float kReadingSeconds = 2;

} // namespace

void OnBoardUiPopUp::EndMission() {
    Self().Hide();
    EndMissionEvent::Raise(id);
}

void CloseOnboardPopUp::OnFirstFrame() {
    imageClose->SetEnabled(false);
    After(kReadingSeconds, [this] { imageClose->SetEnabled(true); });
}

void RemoveCollectCashTutorial::OnTriggerEnter(Collider& other) {
    if (other.Self().tag != "Player") return;
    // Runs before the hint hides, so a subclass still acts from an active object.
    OnReached();
    Self().Hide();
}

void RemoveTutorialPointer::OnReached() {
    Simulation::Schedule<EndCommandEvent>();
}

} // namespace Quillmont
