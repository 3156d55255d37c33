/*
 * Shows a machine's remaining time, refreshed on every update, and cuts it for a ticket or an
 * advert. ShowGemCraftPopup binds the machine first and then fills the window. Both payments lead
 * to ClickAction, which cuts the time, redraws and closes.
 */
#include "game/exchange/GemCraftPopup.h"

#include "engine/ui/Text.h"
#include "game/kernel/Balance.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/stations/HackerCounter.h"
#include "game/stations/VendingMachine.h"
#include "game/windows/WindowHelper.h"
#include "packages/ads/AdsController.h"

namespace Quillmont {

void GemCraftPopup::Initialized() {
    ShowTime();
    // One button shows at a time: the ticket's with 1 ticket or more, the advert's with 0.
    const bool hasTicket = Balance::GetTicket() > 0;
    adsBtn->SetActive(!hasTicket);
    ticketBtn->SetActive(hasTicket);
    (hasTicket ? ticketTXt : adTXt)->SetText(std::to_string(_vendingMachine->GetAdRemainingToCraft()));
}

void GemCraftPopup::OnUpdate() {
    WindowWithResult::OnUpdate();
    if (_vendingMachine) ShowTime();
}

void GemCraftPopup::ShowTime() {
    remainingTime->SetText(_vendingMachine->hackerCounter->GetTimeWithFormat());
}

void GemCraftPopup::TicketBtnClick() {
    if (Balance::DecreamentSkipIt(1, "GemCraft")) ClickAction();
}

void GemCraftPopup::AdBtnClick() {
    // Holds its own references, because the window may be gone when the advert ends; the machine
    // is then paid directly.
    const auto pay = [self = Ref<GemCraftPopup>(this), machine = _vendingMachine] {
        if (self) {
            self->ClickAction();
        } else if (machine) {
            machine->DecreaseTime();
        }
        Simulation::Schedule<ADSuccessfulEvent>();
    };
    // With the flag cleared, AdBreakInController puts up no error panel for this failure.
    AdsController::ShowRewardVideo(
        pay, [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false; }, "GemCraft");
}

void GemCraftPopup::ClickAction() {
    _vendingMachine->DecreaseTime();
    // The ticket just spent may have been the last, which changes the button as well as the count.
    Initialized();
    ClosePanel();
}

void WindowHelper::ShowGemCraftPopup(WindowShowType rule, VendingMachine_Gem& machine) {
    const auto bind = [&machine](GemCraftPopup& popup) {
        popup._vendingMachine = machine;
        popup.Initialized();
    };
    Show<GemCraftPopup>(WindowType::GemCraftPopup, rule, bind, "OpenGemCraftPopup");
}

} // namespace Quillmont
