/*
 * Builds the three button actions of a row and carries a purchase from the press to the
 * UpgradeSystem. Cash is checked at the press, an advert pays once it has succeeded, and a ticket
 * goes straight to the system, which checks it there.
 */
#include "game/upgrades/UpgradeRowsPopup.h"

#include "game/hud/AdController.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "packages/ads/AdsController.h"

namespace Quillmont {
namespace {

using Payment = UpgradeSystem::Payment;

/// One row's ways of paying. Copied into the callbacks, so that an advert that was watched pays with the row gone too.
struct LevelSale {
    void ByCash() const {
        // The balance may have changed since the row was drawn, so it is compared again. Too
        // little cash only tells the highlighter.
        if (Balance::GetCash() >= CurrentOffice().upgradeSystem->GetPrice(upgrade)) return Buy(Payment::Money);
        row->price->Self().Get<ButtonHighlighter>().buttonClicked("Cash");
    }

    void ByAdvert() const {
        // With no advert ready the button is switched off and nothing is bought.
        if (!AdsController::IsRewardAvailable()) return row->AdFillButton(false);
        AdsController::ShowRewardVideo(
            [*this] {
                Simulation::Schedule<ADSuccessfulEvent>();
                AdController::SetTimer();
                Buy(Payment::Ad);
            },
            [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false; },
            placement + NameOf(CurrentOffice().officeInitData->officeName));
    }

    void Buy(Payment payment) const {
        CurrentOffice().upgradeSystem->Buy(upgrade, payment);
        // The level is kept even if the row is gone; only the callback is skipped.
        if (row) onBought(payment);
    }

    Ref<UpgradeRow> row;
    OfficeDataName upgrade;
    std::string placement;
    std::function<void(Payment)> onBought;
};

} // namespace

RowActions SellLevel(UpgradeRow& row, OfficeDataName upgrade, std::string placement,
                     std::function<void(Payment)> onBought) {
    const LevelSale sale{row, upgrade, std::move(placement), std::move(onBought)};
    return {.cash = [sale] { sale.ByCash(); },
            .advert = [sale] { sale.ByAdvert(); },
            .ticket = [sale] { sale.Buy(Payment::Ticket); }};
}

} // namespace Quillmont
