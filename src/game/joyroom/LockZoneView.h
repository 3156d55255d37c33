// The gate of a joy-room pack's area: it keeps the player out until the pack is owned.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/Quillmont.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

struct PurchasedJoypackEvent;

/// Locked while the player does not own `inventoryItem`: the locked look and its solid stand, and the objects of the
/// open area are hidden. A purchase of the item opens it. Its own trigger shows `tooltip` while the player is near.
class LockZoneView final : public Component, public ContactListener {
public:
    /// The player owns the item.
    bool IsUnlocked() const;

    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;

    std::vector<Ref<Object>> zones; ///< Shown once the pack is owned.
    Ref<Object> lockZone;           ///< The locked look.
    Ref<Collider> lockZoneCollider; ///< Keeps the player out while locked.
    Ref<PlayerInventoryItem> inventoryItem;
    Ref<Object> tooltip; ///< Says what opens the area; may be absent.

private:
    void OnEnabled() override;
    void SetLocked(bool locked);
    void OnPurchase(const PurchasedJoypackEvent& message);
};

} // namespace Quillmont
