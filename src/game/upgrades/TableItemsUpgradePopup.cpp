/*
 * Fills the fan, keyboard and monitor rows from the current office's upgrade tables and opens the
 * popup that holds them. Each fill reads the saved levels anew, so running it again after a
 * purchase brings the prices and buttons of all three rows up to date.
 */
#include "game/upgrades/TableItemsUpgradePopup.h"

#include "game/kernel/OfficeModel.h"

namespace Quillmont {

void TableItemsUpgradePopup::FillUpgradeItem() {
    using enum OfficeDataName;
    using enum TableItemsUpgradeResult;
    const UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
    FillRow({kFan, FanBrekChanceLevel, "Fan Upgrade__", FanBreakWithAd, FanBreakWithCurrency},
            upgrades.fanUpgradeModel);
    FillRow({kKeyboard, KeyboardBrekChanceLevel, "Upgrade Keyboard__", KeyboardBreakWithAd, KeyboardBreakWithCurrency},
            upgrades.keyboardUpgradeModel);
    FillRow({kMonitor, MonitorBrekChanceLevel, "Monitor Upgrade__", MonitorBreakWithAd, MonitorBreakWithCurrency},
            upgrades.monitorUpgradeModel);
}

void TableItemsUpgradePopup::FillRow(const Sale& sale, const TableItemUpgradeModel& tables) {
    const int level = CurrentOffice().upgradeSystem->GetLevel(sale.upgrade);
    // Only the break chance is shown and sold; the work-time table of the same model is not read
    // here.
    item[sale.row]->ShowDeskItem(tables.breakChanceUpgradeModel, level, ActionsFor(sale));
}

void WindowHelper::ShowResourseUpgradeDialog(const std::string& title, const std::string& content,
                                             const TableItemsUpgradePopup::OnResult& onResult, WindowShowType rule) {
    // The lambda borrows the arguments by reference, so it has to run before this function
    // returns.
    Show<TableItemsUpgradePopup>(WindowType::SupplyUpgrade, rule, [&](TableItemsUpgradePopup& popup) {
        popup.FullFill(title, content, onResult);
        popup.FillUpgradeItem();
    });
}

} // namespace Quillmont
