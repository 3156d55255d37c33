// Printers, and the tables on which their paper waits.
#pragma once

#include "game/stacks/PaperHolder.h"
#include "game/stations/Table.h"

namespace Quillmont {

class DoPunchJuciy;
class UpgradablePrinterList;

/// Which of the office's lists a printer joins, and so which staff it serves.
enum class RegisterPrinterZone { None, MainZone, BoxZone };

/// Holds printed paper and hands it to whoever stands in its zone.
class PrinterTable final : public Table, public PaperTransporter {
public:
    PaperHolder& HolderOf(Kind<PaperHolder>) override { return *paperHolder; }
    void Transport(PaperHolder& newHolder) override;

    Ref<PaperHolderZoneSend> _tableZone;

private:
    void OnCreated() override { _tableZone->SetTransporter(*this); }
    void OnEnabled() override;
    void OnFirstFrame() override;
};

/// Prints sheets onto its table, and rests while the table is full.
class PrintingMachine : public Component, public PaperTransporter {
public:
    /// Puts a changed `printRate` into force.
    void SetPrinterDelay() { printDelay = Seconds(1 / printRate); }
    void StopShake();

    PaperHolder& HolderOf(Kind<PaperHolder>) override { return *_paperHolder; }
    void Transport(PaperHolder& paperReceiver) override;

    std::string id;                ///< Its inventory id.
    Ref<PaperHolder> _paperHolder; ///< The slot for the sheet just printed.
    Ref<PrinterTable> _table;
    Ref<DoPunchJuciy> _doPunchJuciy;
    Ref<Object> _paperSpawnPoint;
    Ref<Object> maxLabel; ///< May be absent.
    float printRate = 1;  ///< Sheets per second.
    Wait printDelay;
    bool isWorking = false;

protected:
    Routine Print();
    virtual void SetWorking(bool working);
    virtual void Ink(PaperInstance&) {}

private:
    void OnEnabled() override;
};

/// The office's printer. Its sheets show its level, and staff share themselves out by its counter.
class Printer final : public PrintingMachine {
public:
    void Register(RegisterPrinterZone registerType);
    /// Until this is called it stays idle.
    void Initialized();

    void SetHelperCounter(bool isAdd) { helperCounter += isAdd ? 1 : -1; }
    int GetHelperCounter() const { return helperCounter; }

    Ref<UpgradablePrinterList> upgradeZoneView;
    int helperCounter = 0; ///< Helpers on their way here.

private:
    Routine WarmUpAndPrint();
    void Ink(PaperInstance& sheet) override;
};

/// A printer that starts by itself, leaves its sheets as they come, and thumps while it works.
class MagazinePrinter final : public PrintingMachine {
public:
    void Register(RegisterPrinterZone registerType);
    void Transport(PaperHolder& paperReceiver) override;

    bool isShaking = false; ///< Something else moves its body, so the thump stays off.

private:
    void OnFirstFrame() override { StartRoutine(WarmUpAndPrint()); }
    Routine WarmUpAndPrint();
    void SetWorking(bool working) override;
    void Thump(bool on);
};

} // namespace Quillmont
