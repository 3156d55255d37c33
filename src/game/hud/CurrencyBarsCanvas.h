#pragma once

#include <vector>

#include "game/Quillmont.h"
#include "game/hud/RevenueItemView.h"

namespace Quillmont {

/// The row of balances at the top of the screen.
class CurrencyBarsCanvas final : public Component {
public:
    static Ref<CurrencyBarsCanvas>& Instance() { return Runtime::Get<Ref<CurrencyBarsCanvas>>(); }

    RevenueItemView& Bar(RevenueType type) const { return *bars.at(size_t(type)); }
    void ShowBtns() { SetBtnsShown(true); }
    void HideBtns() { SetBtnsShown(false); }
    void SetBtnsShown(bool shown);
    void ChangeOffice() { bgBars->Hide(); }
    // The shop at its top, at the gems and at the tickets.
    void OpenShop();
    void OpenShop_GemPart();
    void OpenShop_TicketPart();

    std::vector<Ref<RevenueItemView>> bars; ///< In the order of `RevenueType`.
    std::vector<Ref<Object>> plusBtns;      ///< Shown with the HUD's shop button.
    Ref<Object> bgBars;

private:
    void OnCreated() override { Instance() = this; }
    void OnEnabled() override;
    void OnFirstFrame() override;
};

} // namespace Quillmont
