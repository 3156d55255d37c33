/*
 * Decides whether a counter is served, by a hired helper or by the player standing in its zone,
 * and shows the hiring zone and the figure to match.
 */
#include "game/customers/CashierCounterHelper.h"

#include "game/player/Player.h"
#include "game/staff/AnimationController.h"
#include "game/zones/Unlockzone.h"
#include "packages/economy/Economy.h"

namespace Quillmont {

void CashierHelperZone::Note(Collider& body, bool inside) {
    // Other bodies leave the flag alone.
    if (body.Self().Find<Player>()) isPlayerCashier = inside;
}

void CashierCounterHelper::Initialized(Ref<PlayerInventoryItem> helperItem) {
    _id = helperItem;
    const bool forHire = bool(_id);
    if (forHire) helperUnlockZone->inventoryItem = _id;
    helperUnlockZone->Self().SetActive(forHire);
    // HiredCashierHelper is also true when there is no item, so `forHire` is what keeps the figure
    // hidden at a counter that needs no staff.
    cashierHelper->SetActive(forHire && HiredCashierHelper());
    helperUnlockZoneObj->SetActive(forHire);
    cashierHelperZoneView->SetActive(forHire);
    // The figure is hidden until he is hired.
    if (forHire) animationController = Self().FindInChildren<AnimationController>(Hidden::Include);
}

bool CashierCounterHelper::HiredCashierHelper() const {
    return !_id || Economy::HasItemInInventory(_id->Id);
}

} // namespace Quillmont
