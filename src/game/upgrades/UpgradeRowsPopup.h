#pragma once

#include "game/upgrades/UpgradeRow.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/windows/Popup.h"

namespace Quillmont {

/// The actions by which a row's buttons buy one level. `placement` goes on with the office's name. `onBought` runs
/// after each purchase, as long as the row exists.
RowActions SellLevel(UpgradeRow& row, OfficeDataName upgrade, std::string placement,
                     std::function<void(UpgradeSystem::Payment)> onBought);

/// A popup whose rows each sell one upgrade of the `UpgradeSystem`. Its result names the last purchase.
template <class T>
class UpgradeRowsPopup : public WindowWithResult<T> {
public:
    std::vector<Ref<UpgradeRow>> item;

protected:
    /// What one row sells.
    struct Sale {
        size_t row;
        OfficeDataName upgrade;
        const char* placement;
        T byAdvert, byCash, byTicket{};
    };

    RowActions ActionsFor(const Sale& sale) {
        using enum UpgradeSystem::Payment;
        return SellLevel(*item[sale.row], sale.upgrade, sale.placement, [this, sale](UpgradeSystem::Payment payment) {
            this->SetResultData(payment == Money ? sale.byCash : payment == Ad ? sale.byAdvert : sale.byTicket);
            OnBought(sale);
        });
    }

    virtual void OnBought(const Sale& sale) = 0;
};

} // namespace Quillmont
