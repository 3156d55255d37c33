#pragma once

#include <functional>
#include <string>

#include "game/kernel/Kinds.h"
#include "game/kernel/UpgradeValues.h"
#include "game/upgrades/LevelTables.h"

namespace Quillmont {

struct OfficeInformation;

/// What an upgrade offer can be about.
NAMED_ENUM(UpgradableItem, HelperHire, HelperSpeed, HelperCapacity, ManagerSpeed, ManagerCapacity, WorkerSpeed,
           FanBrekChance, MonitorBrekChance, KeyboardBrekChance, VendingMachine, BoxZonePrinter, ProfitUp)

/// Sells the table-driven upgrades, and turns the saved levels into the numbers in force. An upgrade is named by the
/// key of its level. Helper and manager levels are shared by all offices; the others belong to the current one.
class UpgradeSystem : public Referable {
public:
    /// How a level is paid for. An advert has been watched before the purchase is made.
    enum class Payment { Money, Ad, Ticket, AdOffer };

    UpgradeSystem();

    /// Takes up an office's levels, adding its record to the save file if it is new.
    void SetAllData(const OfficeInformation& office);
    /// Raised at the end of every `SetAllData`.
    Notification<> OnInitialize;

    /// Takes the payment, raises the level by one, refreshes the numbers and tells the bus and analytics.
    /// The caller sees to it that the level is not maxed and that there is enough cash. Without a ticket, a purchase
    /// by ticket does nothing. `machineId` is the vending machine's inventory id.
    void Buy(OfficeDataName upgrade, Payment payment, const std::string& machineId = {});
    /// The purchase that an upgrade offer makes; empty for the kinds that are never offered.
    std::function<void()> GetUpgradeAction(UpgradableItem type);

    // The same purchases, by name.
    void UpgradeHelperHireWithMoney() { Buy(OfficeDataName::HelperHireLevel, Payment::Money); }
    void UpgradeHelperHireWithAd() { Buy(OfficeDataName::HelperHireLevel, Payment::Ad); }
    void UpgradeHelperHireWithTicket() { Buy(OfficeDataName::HelperHireLevel, Payment::Ticket); }
    void UpgradeHelperHireWithAdOffer() { Buy(OfficeDataName::HelperHireLevel, Payment::AdOffer); }
    void UpgradeHelperSpeedWithMoney() { Buy(OfficeDataName::HelperMoveSpeedLevel, Payment::Money); }
    void UpgradeHelperSpeedWithAd() { Buy(OfficeDataName::HelperMoveSpeedLevel, Payment::Ad); }
    void UpgradeHelperSpeedWithTicket() { Buy(OfficeDataName::HelperMoveSpeedLevel, Payment::Ticket); }
    void UpgradeHelperSpeedWithAdOffer() { Buy(OfficeDataName::HelperMoveSpeedLevel, Payment::AdOffer); }
    void UpgradeHelperCapacityWithMoney() { Buy(OfficeDataName::HelperCapacityLevel, Payment::Money); }
    void UpgradeHelperCapacityWithAd() { Buy(OfficeDataName::HelperCapacityLevel, Payment::Ad); }
    void UpgradeHelperCapacityWithTicket() { Buy(OfficeDataName::HelperCapacityLevel, Payment::Ticket); }
    void UpgradeHelperCapacityWithAdOffer() { Buy(OfficeDataName::HelperCapacityLevel, Payment::AdOffer); }
    void UpgradeManagerSpeedWithMoney() { Buy(OfficeDataName::ManagerMoveSpeedLevel, Payment::Money); }
    void UpgradeManagerSpeedWithAd() { Buy(OfficeDataName::ManagerMoveSpeedLevel, Payment::Ad); }
    void UpgradeManagerSpeedWithTicket() { Buy(OfficeDataName::ManagerMoveSpeedLevel, Payment::Ticket); }
    void UpgradeManagerSpeedWithAdOffer() { Buy(OfficeDataName::ManagerMoveSpeedLevel, Payment::AdOffer); }
    void UpgradeManagerCapacityWithMoney() { Buy(OfficeDataName::ManagerCapacityLevel, Payment::Money); }
    void UpgradeManagerCapacityWithAd() { Buy(OfficeDataName::ManagerCapacityLevel, Payment::Ad); }
    void UpgradeManagerCapacityWithTicket() { Buy(OfficeDataName::ManagerCapacityLevel, Payment::Ticket); }
    void UpgradeManagerCapacityWithAdOffer() { Buy(OfficeDataName::ManagerCapacityLevel, Payment::AdOffer); }
    void UpgradeProfitWithMoney() { Buy(OfficeDataName::ProfitUpLevel, Payment::Money); }
    void UpgradeProfitWithAd() { Buy(OfficeDataName::ProfitUpLevel, Payment::Ad); }
    void UpgradeProfitWithAdOffer() { Buy(OfficeDataName::ProfitUpLevel, Payment::AdOffer); }
    void UpgradeFanbreakChanceWithMoney() { Buy(OfficeDataName::FanBrekChanceLevel, Payment::Money); }
    void UpgradeFanbreakChanceWithAd() { Buy(OfficeDataName::FanBrekChanceLevel, Payment::Ad); }
    void UpgradeFanbreakChanceWithAdOffer() { Buy(OfficeDataName::FanBrekChanceLevel, Payment::AdOffer); }
    void UpgradeMonitorbreakChanceWithMoney() { Buy(OfficeDataName::MonitorBrekChanceLevel, Payment::Money); }
    void UpgradeMonitorbreakChanceWithAd() { Buy(OfficeDataName::MonitorBrekChanceLevel, Payment::Ad); }
    void UpgradeMonitorbreakChanceWithAdOffer() { Buy(OfficeDataName::MonitorBrekChanceLevel, Payment::AdOffer); }
    void UpgradeKeyboardbreakChanceWithMoney() { Buy(OfficeDataName::KeyboardBrekChanceLevel, Payment::Money); }
    void UpgradeKeyboardbreakChanceWithAd() { Buy(OfficeDataName::KeyboardBrekChanceLevel, Payment::Ad); }
    void UpgradeKeyboardbreakChanceWithAdOffer() { Buy(OfficeDataName::KeyboardBrekChanceLevel, Payment::AdOffer); }
    void BoxZonePrinterCapacityWithMoney() { Buy(OfficeDataName::BoxZonePrinter, Payment::Money); }
    void BoxZonePrinterCapacityWithAd() { Buy(OfficeDataName::BoxZonePrinter, Payment::Ad); }
    void BoxZonePrinterCapacityWithAdOffer() { Buy(OfficeDataName::BoxZonePrinter, Payment::AdOffer); }
    void PaperToBoxPrinterSpeedWithMoney() { Buy(OfficeDataName::PaperToBoxPrinter, Payment::Money); }
    void PaperToBoxPrinterSpeedWithAd() { Buy(OfficeDataName::PaperToBoxPrinter, Payment::Ad); }
    void PaperToBoxPrinterSpeedWithAdOffer() { Buy(OfficeDataName::PaperToBoxPrinter, Payment::AdOffer); }
    void UpgradeVendingMachineSpeedWithAd(const std::string& id) {
        Buy(OfficeDataName::vendingMachineLevel, Payment::Ad, id);
    }
    void UpgradeVendingMachineSpeedWithTicket(const std::string& id) {
        Buy(OfficeDataName::vendingMachineLevel, Payment::Ticket, id);
    }
    void UpgradeVendingMachineSpeedWithAdOffer() { Buy(OfficeDataName::vendingMachineLevel, Payment::AdOffer); }

    int GetLevel(OfficeDataName upgrade) const;
    /// The cash price of the next level; 0 if it is not sold for cash.
    int GetPrice(OfficeDataName upgrade) const;

    HelperModel GetHelperModel() const;
    ManagerModel GetManagerModel() const;
    // The top of every table, which is in force during fever.
    HelperModel GetHelperMaxModel() const;
    ManagerModel GetManagerMaxModel() const;
    VendingMachineSpeedModel GetVendingMachineModel() const;
    BoxZonePrinterCapacityModel GetBoxZonePrinterModel() const;
    PaperToBoxPrinterSpeedModel GetPaperToBoxPrinterModel() const;

    int GetHiredCount() const { return GetHelperModel().Hr.Value; }
    int GetHelperSpeedLvl() const { return GetLevel(OfficeDataName::HelperMoveSpeedLevel); }
    int GetHelperCapacityLvl() const { return GetLevel(OfficeDataName::HelperCapacityLevel); }
    int GetManagerSpeedLvl() const { return GetLevel(OfficeDataName::ManagerMoveSpeedLevel); }
    int GetManagerCapacityLvl() const { return GetLevel(OfficeDataName::ManagerCapacityLevel); }
    int GetVendingMachineMaxLevel() const { return GetVendingMachineModel().MaxLevel; }

    // True at the top level.
    bool IsMaxVendingMachineUpgrade() const;
    bool IsMaxBoxZonePrinterCapacityUpgrade() const;
    bool IsMaxPaperToBoxPrinterSpeedUpgrade() const;
    /// For offers: true from one level below the top, and for all but the helper, manager and profit upgrades.
    bool IsMaxed(OfficeDataName upgrade) const;

    // The numbers in force
    int HiredCount = 0;
    PlayerData playerData;
    HelperData helperData;
    BoxZonePrinterData boxZonePrinterData;
    PaperToBoxData paperToBoxData;
    VendingMachineData vendingMachineData;
    FanData fandata;
    MonitorData monitordata;
    KeyboardData keyboardData;

    // The tables
    const HelperModelSO helperModelSO;
    const ManagerModelSO managerModelSO;
    const VendingMachineSpeedModelSO vendingMachinSO{"VendingMachineSpeed", "Rate"};
    const BoxZonePrinterCapacityModelSO boxZonePrinterSO{"BoxZonePrinterCapacity", "Capacity"};
    const PaperToBoxPrinterSpeedModelSO paperToBoxPrinterSo{"PaperToBoxPrinterSpeed", "Speed"};
    const TableItemUpgradeModel fanUpgradeModel{"Fan"};
    const TableItemUpgradeModel monitorUpgradeModel{"Monitor"};
    const TableItemUpgradeModel keyboardUpgradeModel{"Keyboard"};

private:
    int RecordOf(OfficeDataName upgrade) const;
    /// The levels that the upgrade's table knows, from the first (or none bought) to the top.
    std::pair<int, int> LevelRange(OfficeDataName upgrade) const;
    /// A saved level that its table does not know is reported and replaced by the nearest one that it does.
    void KeepInRange(OfficeDataName upgrade);
    void Refresh(OfficeDataName upgrade);
    TableItemData ItemData(const TableItemUpgradeModel& tables, OfficeDataName chance, OfficeDataName time) const;
    void SetFever(bool active);

    OfficeName _officeName = OfficeName::Office1;
    bool _inFever = false;
};

} // namespace Quillmont
