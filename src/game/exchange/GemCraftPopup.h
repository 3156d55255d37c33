#pragma once

#include "game/kernel/Declarations.h"
#include "packages/windows/Popup.h"
#include "packages/windows/WindowType.h"

namespace Quillmont {

/// Shows the gem machine's countdown, and cuts it by a step for a ticket or an advert.
class GemCraftPopup final : public WindowWithResult<> {
public:
    void Initialized();
    void TicketBtnClick();
    void AdBtnClick();

    Ref<VendingMachine_Gem> _vendingMachine;
    Ref<Object> adsBtn;
    Ref<Object> ticketBtn;
    Ref<Text> adTXt; ///< The steps still needed, as is the next.
    Ref<Text> ticketTXt;
    Ref<Text> remainingTime;

private:
    void OnUpdate() override;
    void ShowTime();
    void ClickAction();
};

namespace WindowHelper {
void ShowGemCraftPopup(WindowShowType rule, VendingMachine_Gem& machine);
}

} // namespace Quillmont
