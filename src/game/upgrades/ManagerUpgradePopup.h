#pragma once

#include "game/upgrades/UpgradeRowsPopup.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {

NAMED_ENUM(ManagerUpgradeResult, Close, SpeedWithAd, SpeedWithCurrency, SpeedWithTicket, CapacityWithAd,
           CapacityWithCurrency, CapacityWithTicket, ProfitUpWithAd, ProfitUpWithCurrency)

/// Sells the player's own capacity and speed. Its profit row is only shown.
class ManagerUpgradePopup final : public UpgradeRowsPopup<ManagerUpgradeResult> {
public:
    enum Row : size_t { kCapacity, kSpeed, kProfit };

    void FillUpgradeItem();
    /// Also ends the mission that leads to this window.
    void ClosePanel() override;

private:
    void OnClose() override;
    void OnBought(const Sale& sale) override { FillRow(sale.row, false); }
    void FillRow(size_t row, bool initialTime);
};

namespace WindowHelper {
void ShowManagerUpgradeDialog(const std::string& title, const std::string& content,
                              const ManagerUpgradePopup::OnResult& onResult, WindowShowType rule);
}

} // namespace Quillmont
