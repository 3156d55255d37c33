/*
 * Keeps the row of balances in step with the office and opens the shop from its buttons. Events
 * hide the plus buttons when the boss comes and bring them back afterwards; a change of office
 * hides the background.
 */
#include "game/hud/CurrencyBarsCanvas.h"

#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/shop/ShopPopup.h"

namespace Quillmont {

void CurrencyBarsCanvas::OnEnabled() {
    WhileEnabled(ChangeOfficeEvent::OnExecute(), &CurrencyBarsCanvas::ChangeOffice);
    WhileEnabled(ComingBossEvent::OnExecute(), &CurrencyBarsCanvas::HideBtns);
    WhileEnabled(ComeBackBossEvent::OnExecute(), &CurrencyBarsCanvas::ShowBtns);
}

void CurrencyBarsCanvas::OnFirstFrame() {
    for (const Ref<RevenueItemView>& bar : bars) bar->Initialized();
}

void CurrencyBarsCanvas::OpenShop() {
    // The second argument selects the part of the shop: 0, 1 or 2 here and in the next two
    // methods.
    WindowHelper::ShowShopPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, 0);
}

void CurrencyBarsCanvas::OpenShop_GemPart() {
    WindowHelper::ShowShopPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, 1);
}

void CurrencyBarsCanvas::OpenShop_TicketPart() {
    WindowHelper::ShowShopPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, 2);
}

// MainPanel::EnableShopButton calls this as well as the boss events, and the last call wins.
void CurrencyBarsCanvas::SetBtnsShown(bool shown) {
    for (const Ref<Object>& button : plusBtns) button->SetActive(shown);
}

} // namespace Quillmont
