#pragma once

#include "game/upgrades/UpgradeRowsPopup.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {

NAMED_ENUM(TableItemsUpgradeResult, Close, FanBreakWithAd, FanBreakWithCurrency, MonitorBreakWithAd,
           MonitorBreakWithCurrency, KeyboardBreakWithAd, KeyboardBreakWithCurrency)

/// Sells fans, keyboards and monitors that break less often, for all desks at once.
class TableItemsUpgradePopup final : public UpgradeRowsPopup<TableItemsUpgradeResult> {
public:
    enum Row : size_t { kFan, kKeyboard, kMonitor };

    void FillUpgradeItem();

private:
    // A purchase changes what the other rows can afford.
    void OnBought(const Sale&) override { FillUpgradeItem(); }
    void FillRow(const Sale& sale, const TableItemUpgradeModel& tables);
};

namespace WindowHelper {
void ShowResourseUpgradeDialog(const std::string& title, const std::string& content,
                               const TableItemsUpgradePopup::OnResult& onResult, WindowShowType rule);
}

} // namespace Quillmont
