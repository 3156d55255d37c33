/*
 * Opens a shelf for trade, hands its books on to other stacks, and shows its fill level as rows. A
 * shelf's zones work through their colliders, which stay off until `Initialized` has wired the
 * zones to the holder. The view listens to the same holder's pushes and pops and recomputes its
 * rows from the count each time.
 */
#include "game/bookstore/BookShelf.h"

#include "engine/physics/Collider.h"
#include "game/customers/CustomerManagerBase.h"
#include "game/kernel/messages/StackMessages.h"

namespace Quillmont {

void BookShelf::Initialized(BookTypeOffice1 type) {
    CustomerManagerBase::AddToShelfList(*this);
    _bookHolder->type = type;
    _tableZoneRecieve->SetBoxHolder(*_bookHolder);
    _tableZoneSend->SetTransporter(*this);
    customerPosCount = int(customerPointParent->Children().size());
    _initialized = true;
    ShutZones(false);
}

void BookShelf::ShutZones(bool shut) {
    for (Object* zone : {&_tableZoneRecieve->Self(), &_tableZoneSend->Self()}) {
        if (const auto trigger = zone->Find<Collider>()) trigger->SetEnabled(!shut);
    }
}

void BookShelf::Transport(BookHolder& newHolder) {
    if (!_bookHolder->HasBook() || newHolder.cantPush || !newHolder.Accepts()) return;
    OnStartConverting();
    auto& handed = Simulation::Schedule<BookTransportToHolderFinish>();
    // The message is filled in before the pop, while the top book is still the one being handed
    // over.
    handed.box = _bookHolder->Top();
    handed.fromHolder = *_bookHolder;
    handed.toHolder = newHolder;
    const Ref<BookInstance> book = _bookHolder->Pop();
    Handing(*book);
    newHolder.Push(*book);
}

void ShelfBooksView::OnEnabled() {
    stack->hideLanded = true;
    WhileEnabled(stack->OnPust, &ShelfBooksView::Refresh);
    WhileEnabled(stack->OnPop, &ShelfBooksView::Refresh);
    // Catches up with books that came or went while the view was disabled.
    Refresh();
}

int ShelfBooksView::RowsFor(int count) const {
    const int steps = int(rows.size());
    if (count <= 0 || steps == 0) return 0;
    // A row stands for its share of the capacity, and shows as soon as a book of it has come.
    return std::min(steps, (count * steps + stack->capacity - 1) / std::max(stack->capacity, 1));
}

void ShelfBooksView::Refresh() {
    const int shown = RowsFor(stack->Count());
    for (int row = 0; row < int(rows.size()); ++row) {
        if (rows[size_t(row)]->IsActive() != (row < shown)) rows[size_t(row)]->SetActive(row < shown);
    }
}

} // namespace Quillmont
