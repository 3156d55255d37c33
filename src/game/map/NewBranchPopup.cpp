/*
 * Wires the two buttons of the branch invitation; both close it, and the enter button schedules
 * the home page's event first.
 */
#include "game/map/NewBranchPopup.h"

#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/PlayerMessages.h"

namespace Quillmont {

void NewBranchPopup::FillPopup() {
    CancelBtn->Initialized([this] { ClosePopup(); }, {}, true);
    EnterBtn->Initialized(
        [this] {
            Enter();
            ClosePopup();
        },
        {}, true);
}

void NewBranchPopup::Enter() {
    Simulation::Schedule<HomePageButtonClickEvent>().active = true;
}

void NewBranchPopup::ClosePopup() {
    Close();
    // Scheduled here so that either button gives the player's input back.
    Simulation::Schedule<EnablePlayerInput>();
}

} // namespace Quillmont
