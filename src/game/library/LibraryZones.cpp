/*
 * Sets up what each library zone has placed, and announces new desks and shelves so that
 * UnlockSortManager can offer what follows.
 */
#include "game/library/LibraryZones.h"

#include "game/kernel/messages/UnlockMessages.h"
#include "game/library/LibraryStations.h"

namespace Quillmont {

void CashierLibraryFirstUnlockZone::SetUp(Ref<Object> item, bool) {
    Log::Info(fmt::format("Library cashier placed: {}", inventoryItem->Id));
    // The search includes hidden objects, so the cashier is found even while it is not shown.
    item->FindInChildren<CashierFirstSide>(Hidden::Include)->Initialized(inventoryItem->Id, cashierHelperInventoryID);
}

void CashierLibrarySecondUnlockZone::SetUp(Ref<Object> item, bool) {
    Log::Info(fmt::format("Library cashier placed: {}", inventoryItem->Id));
    item->FindInChildren<CashierSecondSide>(Hidden::Include)
        ->Initialized(inventoryItem->Id, cashierSecondHelperInventoryID);
}

void DeskUnlockerZone::SetUp(Ref<Object>, bool) {
    // The listener finds the zone by object identity, so this must be the very object its lists
    // hold.
    Simulation::Schedule<DeskUnlockEvent>().UnlockZone = ParentObj;
}

void LibraryShelfOffice3UnlockZone::SetUp(Ref<Object> item, bool) {
    item->FindInChildren<ShelfOffice3Controller>(Hidden::Include)->Initialized(shelfBookType);
    Simulation::Schedule<ShelfUnlockEvent>().UnlockZone = ParentObj;
}

} // namespace Quillmont
