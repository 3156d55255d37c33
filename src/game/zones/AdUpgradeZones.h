// Rings on the floor that offer something for an advert.
#pragma once

#include <vector>

#include "game/zones/StandZone.h"
#include "packages/analytics/PurchaseType.h"

namespace Engine {
class ParticleSystem;
}

namespace Quillmont {

/// Raises a machine's level when the player stays in it for a second, and is gone at the top level.
class AdUpgradeZone : public StandZone {
public:
    Ref<PlayerInventoryItem> inventoryItem; ///< The ring works only if this is priced in adverts.

protected:
    void FillUpgradeItem();
    virtual bool IsMaxed() const = 0;
    virtual void ShowOffer() { ShowAd(); }
    virtual Routine Visit() = 0;

private:
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Serves(const Collider& visitor) const;
};

/// The ring of an upgrade that all printers of a kind share.
class PrinterAdUpgradeZone : public AdUpgradeZone {
protected:
    PrinterAdUpgradeZone(OfficeDataName upgrade, std::string placement);

private:
    Routine Visit() override;

    OfficeDataName _upgrade;
    std::string _placement;
};

class BoxZonePrinterUpgradeZone final : public PrinterAdUpgradeZone {
public:
    BoxZonePrinterUpgradeZone() : PrinterAdUpgradeZone(OfficeDataName::BoxZonePrinter, "BoxPrinterUpgrade ") {}

private:
    bool IsMaxed() const override;
};

class PaperToBoxPrinterUpgradeZone final : public PrinterAdUpgradeZone {
public:
    PaperToBoxPrinterUpgradeZone()
        : PrinterAdUpgradeZone(OfficeDataName::PaperToBoxPrinter, "PaperToBoxPrinterUpgrade ") {}

private:
    bool IsMaxed() const override;
};

/// Shows the vending machine's model of the saved level.
class VendingMechineView final : public Component {
public:
    void ShowSavedModel();

    std::vector<Ref<Object>> VendingModels;

private:
    void OnFirstFrame() override { ShowSavedModel(); }
};

/// The cash machine's ring. It takes a ticket in place of the advert if the player holds one.
class VendingMachineUpgradeZone final : public AdUpgradeZone {
public:
    VendingMachineUpgradeZone() { iconType = UnlockZoneIcon::VendingMachine; }
    /// For the machine to call once it knows its item.
    void Initialized(Ref<PlayerInventoryItem> machine);

    Ref<VendingMechineView> vm;
    Ref<ParticleSystem> confettiPs;

private:
    bool IsMaxed() const override;
    void ShowOffer() override { ShowTicketOrAd(); }
    Routine Visit() override;
    void Upgrade(PurchaseType paidWith);
};

/// Marks the spot where the VIP helper waits while he is not at work.
class VIPHelperUnlockZone final : public StandZone {
    void OnEnabled() override;
    void SetOffered(bool offered);
};

} // namespace Quillmont
