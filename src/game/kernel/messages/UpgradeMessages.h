#pragma once

#include "game/kernel/messages/Message.h"

#include <string>

// Levels being bought.
namespace Quillmont {

/// That level rose.
struct HelperUpgradeHire final : SoundMessage<HelperUpgradeHire> {};
struct HelperUpgradeSpeed final : SoundMessage<HelperUpgradeSpeed> {};
struct HelperUpgradeCapacity final : SoundMessage<HelperUpgradeCapacity> {};
struct ManagerUpgradeSpeed final : SoundMessage<ManagerUpgradeSpeed> {};
struct ManagerUpgradeCapacity final : SoundMessage<ManagerUpgradeCapacity> {};
struct ProfitUpUpgrade final : SoundMessage<ProfitUpUpgrade> {};
struct WorkerUpgradeSpeed final : SoundMessage<WorkerUpgradeSpeed> {}; // Waits for a listener.
struct BoxZonePrinterUpgradeCapacity final : SoundMessage<BoxZonePrinterUpgradeCapacity> {};
struct PaperToBoxPrinterUpgradeSpeed final : SoundMessage<PaperToBoxPrinterUpgradeSpeed> {};
struct VendingMachineUpgradeSpeed final : SoundMessage<VendingMachineUpgradeSpeed> {};

/// The level of the fans, monitors or keyboards rose.
struct SupplyUpgradeEvent final : SoundMessage<SupplyUpgradeEvent> {
    int newLevel = 0;
    OfficeDataName upgradedData{};
};

/// Accompanies every helper hire, speed and capacity upgrade.
struct HrUpgradeEvent final : Message<HrUpgradeEvent> {};

/// Accompanies every manager speed, capacity and profit upgrade.
struct ManagerUpgradeEvent final : Message<ManagerUpgradeEvent> {};

/// The zone of the vending machine with that inventory id sold an upgrade.
struct VendingMachineUpgradeEvent final : SoundMessage<VendingMachineUpgradeEvent> {
    std::string id;
};

/// A better desk model was bought.
struct UpgradeDeskEvent final : Message<UpgradeDeskEvent> {
    std::string ID;
    int level = 0;
};

/// A better printer model was bought.
struct UpgradePrinterEvent final : Message<UpgradePrinterEvent> {
    std::string ID;
    int level = 0;
};

/// A table was upgraded. Analytics listens; nothing raises it.
struct TablesUpgradeEvent final : Message<TablesUpgradeEvent> {}; // Waits for a sender.

/// The missions reached the step at which those upgrade zones appear.
struct RevenueForShowDeskUpgradZoneEvent final : Message<RevenueForShowDeskUpgradZoneEvent> {};
struct RevenueForShowPrinterUpgradZoneEvent final : Message<RevenueForShowPrinterUpgradZoneEvent> {};

/// A shelf-area upgrade was bought in its popup.
struct ShelfAreaUpgradeEvent final : Message<ShelfAreaUpgradeEvent> {
    BookTypeOffice1 bookType{};
};

/// A shelf area took on its new level.
struct UpgradeShelfAreaEvent final : Message<UpgradeShelfAreaEvent> {
    BookTypeOffice1 bookType{};
};

/// The upgrade of an offer popup was applied.
struct DeactiveOfferPopupBtnEvent final : SoundMessage<DeactiveOfferPopupBtnEvent> {};

} // namespace Quillmont
