#pragma once

#include <optional>
#include <vector>

#include "game/zones/StandZone.h"
#include "packages/analytics/PurchaseType.h"

namespace Quillmont {

class LockZonePopup;
struct LockZoneSo;

/// A square on the floor that sells one item: for cash or gems in small steps, for a ticket or an advert, or for
/// nothing. Once the item is owned it creates what it sold, now and at every start of the scene, and hides its parent.
class Unlockzone : public StandZone {
public:
    /// Takes up the mode that ownership, requirements and price call for.
    void SetZone();
    bool IsUnlocked() const;
    bool IsRequirenmentUnlocked() const;
    bool IsADZone() const { return IsPricedInAds(*inventoryItem); }
    /// What is left of the price.
    int Owed() const { return Price().Amount - paidCash; }
    bool Paid() const { return paidCash >= Price().Amount; }
    Object& GetUnlockTransform() const { return *unlockItemPosition; }

    Ref<PlayerInventoryItem> inventoryItem;
    std::vector<Ref<PlayerInventoryItem>> requirenments;
    Ref<PlayerInventoryItem> parallelRequirenment; ///< Optional; owning it stands in for all the requirements.
    Ref<Object> unlockItemPosition;
    bool hasUnlockAnimation = true;
    Ref<LockZoneSo> lockZoneData; ///< Optional: what the popup says while the zone cannot be bought.

protected:
    /// Creates, shows or starts what the zone sells, and returns the object to place, if there is one.
    virtual Ref<Object> InstantiateItem(bool firstTime) = 0;
    /// The player has stood long enough in an advert zone; `claim` spends the ticket or shows the advert.
    virtual void OnAdTimeCounterEnded(const std::function<void()>& claim) { claim(); }

private:
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    const CurrencyExchangeItem& Price() const { return inventoryItem->Price.value(); }
    /// Cash or gems; nothing for any other currency.
    std::optional<PurchaseType> MoneyType() const;
    int64_t Funds() const;
    std::string PaidKey() const { return inventoryItem->Id + "Paid"; }
    void CheckIfRequirenmentUnlocked();
    void PayZone();
    void FreeZone();
    void SetPrice();
    void ShowLackOfFunds();

    Routine UnlockingRoutine(Ref<Player> player);
    Routine DecreaseMoney(Ref<Player> player);
    Routine UnlockWithTicketRoutine(Ref<Player> player);
    Routine UnlockWithAdRoutine(Ref<Player> player);
    Routine ClaimRoutine(Ref<Player> player, void (Unlockzone::*claim)());
    void UnlockWithTicket();
    void UnlockWithAd();

    void Buy();
    void OnUnlockingItem();
    void Unlocked();
    void Retire(Ref<Object> item);
    void SendLogEvent(PurchaseType type) const;

    int paidCash = 0;
    bool canBuy = false;
    Ref<LockZonePopup> popup; ///< The lock popup, while the player stands in the zone.
};

/// An advert zone that asks for the claim in a popup.
class UnlockZoneWithPopUp : public Unlockzone {
protected:
    void OnAdTimeCounterEnded(const std::function<void()>& onClaimPressed) override = 0;

private:
    void OnAdError() override;
};

} // namespace Quillmont
