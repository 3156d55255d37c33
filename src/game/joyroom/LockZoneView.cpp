/*
 * Opens or shuts an area by ownership of its item. Ownership is read on enabling, which also
 * catches a purchase made while this was disabled; after that the purchase message opens it.
 */
#include "game/joyroom/LockZoneView.h"

#include "game/custom/CosmeticPurchase.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/player/Player.h"

namespace Quillmont {
namespace {

bool IsPlayer(const Collider& body) {
    return body.Self().Find<Player>() != nullptr;
}

} // namespace

bool LockZoneView::IsUnlocked() const {
    // Without an item the area counts as locked.
    return inventoryItem && CosmeticPurchase::IsOwned(*inventoryItem);
}

void LockZoneView::OnEnabled() {
    WhileEnabled(PurchasedJoypackEvent::OnExecute(), &LockZoneView::OnPurchase);
    SetLocked(!IsUnlocked());
}

void LockZoneView::OnPurchase(const PurchasedJoypackEvent& message) {
    // Compares Ids, so a message holding a different object for the same item opens the area too.
    if (message.inventoryItem && inventoryItem && message.inventoryItem->Id == inventoryItem->Id) SetLocked(false);
}

void LockZoneView::SetLocked(bool locked) {
    if (lockZone) lockZone->SetActive(locked);
    if (lockZoneCollider) lockZoneCollider->SetEnabled(locked);
    for (const Ref<Object>& zone : zones) {
        if (zone) zone->SetActive(!locked);
    }
}

void LockZoneView::OnTriggerEnter(Collider& body) {
    if (tooltip && IsPlayer(body)) tooltip->Show();
}

void LockZoneView::OnTriggerExit(Collider& body) {
    if (tooltip && IsPlayer(body)) tooltip->Hide();
}

} // namespace Quillmont
