/*
 * Turns the start and end messages of fever mode and double income into the state of stations and
 * desks. DeskBooster adds the desk's own flags to what StationBooster does, while
 * DeskBoosterOffice2 listens by itself and changes the desk's pace.
 */
#include "game/boosters/StationBoosters.h"

#include "game/kernel/messages/BoosterMessages.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/upgrades/UpgradableItemsList.h"

namespace Quillmont {
namespace {

void SetDeskDoubleIncome(PaperToMoneyTable& desk, bool on) {
    Log::Info(on ? "Worker2xIncomeActive" : "Worker2xIncomeDeActive");
    desk.isActive2XInComeMode = on;
    desk.profitPs->SetActive(on);
}

} // namespace

void StationBooster::OnEnabled() {
    // SetFever is virtual, so for a DeskBooster these subscriptions reach its override.
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), [this] { SetFever(true); });
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), [this] { SetFever(false); });
}

void StationBooster::SetFever(bool on) {
    if (feverModeParticle) feverModeParticle->SetActive(on);
    // Only a change is passed on, so a repeated start message does not ask for the top model
    // again.
    if (on != upgradeZoneView->ShowsTopModel()) upgradeZoneView->ShowTopModel(on);
}

void DeskBooster::OnEnabled() {
    // Without the base call the desk would miss both fever mode messages.
    StationBooster::OnEnabled();
    WhileEnabled(Active2xIncomeEvent::OnExecute(), [this] { SetDoubleIncome(true); });
    WhileEnabled(Deactive2xIncomeEvent::OnExecute(), [this] { SetDoubleIncome(false); });
}

void DeskBooster::SetFever(bool on) {
    paperToMoney->isActiveFeverMode = on;
    StationBooster::SetFever(on);
}

void DeskBooster::SetDoubleIncome(bool on) {
    SetDeskDoubleIncome(*paperToMoney, on);
}

void DeskBoosterOffice2::OnEnabled() {
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), [this] { SetFever(true); });
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), [this] { SetFever(false); });
    WhileEnabled(Active2xIncomeEvent::OnExecute(), [this] { SetDeskDoubleIncome(*paperToMoney, true); });
    WhileEnabled(Deactive2xIncomeEvent::OnExecute(), [this] { SetDeskDoubleIncome(*paperToMoney, false); });
}

void DeskBoosterOffice2::SetFever(bool on) {
    Log::Info(on ? "WorkerrfevermodeActive" : "WorkerfevermodeDeActive");
    paperToMoney->isActiveFeverMode = on;
    // At 0.5 instead of 1 second per sheet, ten sheets take 5 seconds of waiting instead of 10.
    paperToMoney->convertingDelay = on ? kFeverDelay : kNormalDelay;
}

} // namespace Quillmont
