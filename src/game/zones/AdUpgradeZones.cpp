/*
 * A player who enters a ring starts its Visit routine, and leaving stops it. Visit waits out
 * Stand, then asks for the advert or takes a ticket, and the upgrade follows from there. After
 * each upgrade FillUpgradeItem looks at the saved level again and either renews the offer or hides
 * the ring. The VIP helper's ring stands apart: events switch it on and off.
 */
#include "game/zones/AdUpgradeZones.h"

#include "engine/render/ParticleSystem.h"
#include "game/hud/AdController.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/player/Player.h"
#include "game/upgrades/UpgradeSystem.h"
#include "game/zones/UnlockZoneView.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {
namespace {

UpgradeSystem& Upgrades() {
    return *CurrentOffice().upgradeSystem;
}

} // namespace

void AdUpgradeZone::OnEnabled() {
    WhileEnabled(ADAvailableEvent::OnExecute(), &AdUpgradeZone::FillUpgradeItem);
    FillUpgradeItem();
}

// The top level is tested before the price, so a maxed ring goes whatever its item costs. An item
// that is neither maxed nor priced in adverts leaves the ring as it is.
void AdUpgradeZone::FillUpgradeItem() {
    if (!inventoryItem) return;
    if (IsMaxed()) {
        view->Self().Hide();
        Self().Hide();
    } else if (IsPricedInAds(*inventoryItem)) {
        ShowOffer();
    }
}

bool AdUpgradeZone::Serves(const Collider& visitor) const {
    return visitor.Self().Find<Player>() && inventoryItem && IsPricedInAds(*inventoryItem);
}

void AdUpgradeZone::OnTriggerEnter(Collider& other) {
    if (Serves(other)) unlockroueine = StartRoutine(Visit());
}

void AdUpgradeZone::OnTriggerExit(Collider& other) {
    // The same test as on entry, so a helper or other body that walks out does not cancel the
    // player's wait.
    if (!Serves(other)) return;
    unlockroueine.Stop();
    ResetStand();
}

PrinterAdUpgradeZone::PrinterAdUpgradeZone(OfficeDataName upgrade, std::string placement)
    : _upgrade(upgrade), _placement(std::move(placement)) {
    iconType = UnlockZoneIcon::BindingMachine;
}

Routine PrinterAdUpgradeZone::Visit() {
    co_await Stand();
    WatchAd(_placement + inventoryItem->Id, [this] {
        Simulation::Schedule<ADSuccessfulEvent>();
        Upgrades().Buy(_upgrade, UpgradeSystem::Payment::Ad);
        // Runs after Buy, so that IsMaxed sees the new level and the ring hides when that was the
        // last one.
        FillUpgradeItem();
    });
}

bool BoxZonePrinterUpgradeZone::IsMaxed() const {
    return Upgrades().IsMaxBoxZonePrinterCapacityUpgrade();
}

bool PaperToBoxPrinterUpgradeZone::IsMaxed() const {
    return Upgrades().IsMaxPaperToBoxPrinterSpeedUpgrade();
}

void VendingMechineView::ShowSavedModel() {
    // Keeps a saved index within the list: with 3 models, an index of 5 shows the last one, 2.
    const int level = std::clamp(PlayerprefManager::GetVendingIndex(), 0, int(VendingModels.size()) - 1);
    const Ref<Object> saved = VendingModels[size_t(level)];
    for (const Ref<Object>& model : VendingModels) model->SetActive(model == saved);
}

void VendingMachineUpgradeZone::Initialized(Ref<PlayerInventoryItem> machine) {
    // inventoryItem is still null on the first call, so the listener is added once even if the
    // machine calls again with another item.
    if (!inventoryItem) Listen(CheckHasTicketEvent::OnExecute(), &VendingMachineUpgradeZone::FillUpgradeItem);
    inventoryItem = machine;
    FillUpgradeItem();
}

bool VendingMachineUpgradeZone::IsMaxed() const {
    return PlayerprefManager::GetVendingIndex() >= Upgrades().GetVendingMachineMaxLevel();
}

Routine VendingMachineUpgradeZone::Visit() {
    // Fixes the means of payment on arrival. If the ticket is spent elsewhere during the wait, the
    // visit ends without an upgrade instead of springing an advert on the player; a ticket gained
    // meanwhile is not used.
    const bool cameWithTicket = Balance::GetTicket() > 0;
    co_await Stand();
    if (cameWithTicket) {
        if (Balance::GetTicket() > 0) Upgrade(PurchaseType::Ticket);
        co_return;
    }
    WatchAd("Upgrade " + inventoryItem->Id, [this] {
        AdController::SetTimer();
        Upgrade(PurchaseType::Ad);
        Simulation::Schedule<ADSuccessfulEvent>();
    });
}

void VendingMachineUpgradeZone::Upgrade(PurchaseType paidWith) {
    const std::string& id = inventoryItem->Id;
    Simulation::Schedule<VendingMachineUpgradeEvent>().id = id;
    // Brings FillUpgradeItem back through the listener from Initialized, which renews the offer or
    // hides a maxed ring.
    Simulation::Schedule<CheckHasTicketEvent>();
    if (paidWith == PurchaseType::Ad) {
        Upgrades().UpgradeVendingMachineSpeedWithAd(id);
    } else {
        Upgrades().UpgradeVendingMachineSpeedWithTicket(id);
    }

    const int level = PlayerprefManager::GetVendingIndex() + 1;
    // Must come before ShowSavedModel, which reads the index from the save: from 1, 2 is saved,
    // shown and reported.
    PlayerprefManager::SetVendingIndex(level);
    vm->ShowSavedModel();
    confettiPs->Play();

    AnalyticsController::UpgradeVendingMachineEvent(id, level, paidWith);
    FirebaseManager::LogEvent(fmt::format("UpgradeVendingMachine_{}_LVL {}_{}", id, level, NameOf(paidWith)));
}

void VIPHelperUnlockZone::OnEnabled() {
    WhileEnabled(LockVIPHelperEvent::OnExecute(), [this] { SetOffered(true); });
    WhileEnabled(UnlockVIPHelperEvent::OnExecute(), [this] { SetOffered(false); });
    WhileEnabled(ADAvailableEvent::OnExecute(), [this] { view->SetADZone(iconType, true); });
    view->ResetFillAmount();
    ShowAd();
}

// Collider and view change together, so a hidden ring cannot be triggered.
void VIPHelperUnlockZone::SetOffered(bool offered) {
    Self().Get<Collider>().SetEnabled(offered);
    view->Self().SetActive(offered);
    if (offered) ShowAd();
}

} // namespace Quillmont
