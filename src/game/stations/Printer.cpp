/*
 * Prints sheets in an endless routine: a sheet comes from the pool, is inked, lies in the
 * machine's own slot for the print delay and then moves to the table, which hands it on to holders
 * in its zone. A full table stops the work, and room on it starts the work again. The two kinds of
 * printer share this loop and differ in how they start and warm up, in which lists they join, and
 * in their overrides of Ink, SetWorking and Transport.
 */
#include "game/stations/Printer.h"

#include "game/boosters/BoosterController.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/stacks/ItemPools.h"
#include "game/stations/Juice.h"
#include "game/upgrades/UpgradableItemsList.h"
#include "game/upgrades/UpgradeSystem.h"

namespace Quillmont {
namespace {

constexpr float kWarmUpSeconds = 2;
constexpr float kMagazineWarmUpSeconds = 1.2f;
constexpr int kFeverPaperLevel = 4;

} // namespace

void PrinterTable::OnEnabled() {
    WhileEnabled(BoxZonePrinterUpgradeCapacity::OnExecute(),
                 [this] { paperHolder->capacity = CurrentOffice().upgradeSystem->boxZonePrinterData.capacity; });
}

void PrinterTable::OnFirstFrame() {
    // This is only the starting capacity; a BoxZonePrinterUpgradeCapacity message replaces it
    // later.
    paperHolder->capacity = CurrentOffice().gamePlayDataSO->data.PrinterMaxPaper;
}

void PrinterTable::Transport(PaperHolder& newHolder) {
    // Everything that could refuse the sheet is asked before the pop, since a popped sheet would
    // have nowhere to go.
    if (!paperHolder->HasPaper() || newHolder.ReachMaxPaper() || newHolder.stopGetPaper || newHolder.cantPush) return;
    if (!newHolder.PassesGauge()) return;
    Simulation::Schedule<PrinterInteraction>().printer = *this;
    newHolder.Push(newHolder.isPlayer ? paperHolder->PopAddToPlayer() : paperHolder->Pop());
}

void PrintingMachine::OnEnabled() {
    // This only marks the machine as resting. Print turns the mark back on when the table has
    // room.
    WhileEnabled(_table->paperHolder->OnHolderGetFull, [this] { SetWorking(false); });
}

void PrintingMachine::StopShake() {
    _doPunchJuciy->StopAnim();
}

void PrintingMachine::SetWorking(bool working) {
    isWorking = working;
    if (maxLabel) maxLabel->SetActive(!working);
}

void PrintingMachine::Transport(PaperHolder& paperReceiver) {
    if (!_paperHolder->HasPaper()) return;
    auto& message = Simulation::Schedule<PaperTransportToHolderFinish>();
    // Pop takes the sheet out of the slot, so the message's reference is what Push uses below. The
    // receiver's room is not tested here; Print waits for room on the table before it makes a
    // sheet.
    message.paper = _paperHolder->Pop();
    message.fromHolder = _paperHolder;
    message.toHolder = paperReceiver;
    paperReceiver.Push(message.paper);
}

Routine PrintingMachine::Print() {
    // The first wait needs a delay, so it is worked out before the loop. A printRate of 2 gives
    // 0.5 seconds; the rate must be above zero.
    SetPrinterDelay();
    while (true) {
        co_await Until([this] { return !_table->paperHolder->ReachMaxPaper(); });
        // SetWorking is called only on a change, so the magazine printer's thump is not restarted
        // with every sheet.
        if (!isWorking) SetWorking(true);

        const Ref<PaperInstance> sheet = Simulation::GetModel<Office1Model>().paperPool->Request();
        Ink(*sheet);
        sheet->Self().SetPose(_paperSpawnPoint->Position(), _table->Self().Rotation());
        co_await NextFrame();

        _paperHolder->Push(sheet);
        co_await printDelay;
        Transport(*_table->paperHolder);
        _table->paperHolder->SetFakeCount(1);
        co_await NextFrame();
    }
}

void Printer::Register(RegisterPrinterZone registerType) {
    auto& office = Simulation::GetModel<Office1Model>();
    // MainZone joins one list and BoxZone two, the printer itself and its table's send zone. None
    // joins nothing.
    if (registerType == RegisterPrinterZone::MainZone) office.printersZoneList.push_back(*this);
    if (registerType != RegisterPrinterZone::BoxZone) return;
    office.boxZonePrinterList.push_back(*this);
    office.boxZonePrinterZoneList.push_back(_table->_tableZone);
}

void Printer::Initialized() {
    Self().Show();
    StartRoutine(WarmUpAndPrint());
}

Routine Printer::WarmUpAndPrint() {
    co_await Seconds(kWarmUpSeconds);
    // Print never returns, so a step placed after it would not run.
    co_await Print();
}

void Printer::Ink(PaperInstance& sheet) {
    const Ref<BoosterController> boosters = CurrentOffice().boosterController;
    // The look is chosen as the sheet is made, so a change of fever mode or level leaves sheets
    // already printed as they are. Without a booster controller the level decides.
    sheet.SetPaper(boosters && boosters->_IsActiveFeverMode ? kFeverPaperLevel : upgradeZoneView->currentIndex);
}

void MagazinePrinter::Register(RegisterPrinterZone registerType) {
    if (registerType != RegisterPrinterZone::BoxZone) return;
    Simulation::GetModel<Office1Model>().boxZonePrinterZoneList.push_back(_table->_tableZone);
}

void MagazinePrinter::Transport(PaperHolder& paperReceiver) {
    if (_paperHolder->HasPaper() && paperReceiver.PassesGauge()) PrintingMachine::Transport(paperReceiver);
}

Routine MagazinePrinter::WarmUpAndPrint() {
    co_await Seconds(kMagazineWarmUpSeconds);
    Thump(!isShaking);
    co_await Print();
}

void MagazinePrinter::SetWorking(bool working) {
    PrintingMachine::SetWorking(working);
    if (!isShaking) Thump(working);
}

void MagazinePrinter::Thump(bool on) {
    // A running jolt is stopped first, so that switching on twice does not start one loop on top
    // of another.
    StopShake();
    if (on) _doPunchJuciy->ShowAnim(true);
}

} // namespace Quillmont
