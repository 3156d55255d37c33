#include "game/boosters/StationBoosters.h"

#include "game/kernel/messages/BoosterMessages.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/upgrades/UpgradableItemsList.h"

namespace Quillmont {

void StationBooster::OnEnabled() {
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), [this] { SetFever(true); });
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), [this] { SetFever(false); });
}

void StationBooster::SetFever(bool on) {
    if (feverModeParticle) feverModeParticle->SetActive(on);
    if (on != upgradeZoneView->ShowsTopModel()) upgradeZoneView->ShowTopModel(on);
}

void DeskBooster::OnEnabled() {
    StationBooster::OnEnabled();
    WhileEnabled(Active2xIncomeEvent::OnExecute(), [this] { SetDoubleIncome(true); });
    WhileEnabled(Deactive2xIncomeEvent::OnExecute(), [this] { SetDoubleIncome(false); });
}

void DeskBooster::SetFever(bool on) {
    paperToMoney->isActiveFeverMode = on;
    StationBooster::SetFever(on);
}

void DeskBooster::SetDoubleIncome(bool on) {
    paperToMoney->isActive2XInComeMode = on;
    paperToMoney->profitPs->SetActive(on);
}

} // namespace Quillmont
