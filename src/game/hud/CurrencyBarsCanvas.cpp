#include "game/hud/CurrencyBarsCanvas.h"

#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/OfficeMessages.h"

namespace Quillmont {

void CurrencyBarsCanvas::OnEnabled() {
    WhileEnabled(ChangeOfficeEvent::OnExecute(), &CurrencyBarsCanvas::ChangeOffice);
    WhileEnabled(ComingBossEvent::OnExecute(), &CurrencyBarsCanvas::HideBtns);
    WhileEnabled(ComeBackBossEvent::OnExecute(), &CurrencyBarsCanvas::ShowBtns);
}

void CurrencyBarsCanvas::OnFirstFrame() {
    for (const Ref<RevenueItemView>& bar : bars) bar->Initialized();
}

void CurrencyBarsCanvas::SetBtnsShown(bool shown) {
    for (const Ref<Object>& button : plusBtns) button->SetActive(shown);
}

} // namespace Quillmont
