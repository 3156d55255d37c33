/*
 * Stacks equipment, passes it between stacks one piece at a time, and runs the zones that receive
 * it. GiveTo joins Pop and Push; the zone routines repeat such transfers through a carrier and
 * then signal the stack concerned.
 */
#include "game/repair/TableItemHolder.h"

#include "game/stacks/ObjectStackJuicy.h"

namespace Quillmont {

void TableItemHolder::OnFirstFrame() {
    if (IsEmpty()) _items = Self().FindAllInChildren<TableItem>();
}

void TableItemHolder::Push(TableItem& item) {
    if (!CanTake()) return;
    // Measured before the piece is added, because afterwards Top would be the new piece itself.
    const float yDiff = HasObject() ? Top()->Size().y - item.Size().y : 0;
    _items.push_back(item);
    if (Count() == 1) OnStartPush();

    Adopt(item);
    item.Self().SetRotation(Self().Rotation());
    const Vec3 slot = TopSlot(item) + kUp * yDiff;
    if (animationType == AnimationType::NoAnimatiom) ObjectStackJuicy::SimpleStack(item.Self(), slot, holderSpace);
    if (animationType == AnimationType::Jump) ObjectStackJuicy::StackLocal(item.Self(), slot, holderSpace);
    NameTop("item");
}

Ref<TableItem> TableItemHolder::Pop() {
    if (HasObject()) return Remove(Count() - 1);
    OnHolderGetEmpty();
    return nullptr;
}

Ref<TableItem> TableItemHolder::GetObjectByType(std::type_index type) {
    if (IsEmpty()) ReportEmpty();
    // Compares the exact class, so a piece of a derived class does not match.
    const int index = TopIndexWhere([type](TableItem& item) { return type == typeid(item); });
    return index < 0 ? nullptr : Remove(index);
}

bool TableItemHolder::GiveTo(TableItemHolder& target) {
    // The target is asked first, since a piece popped for a full target would be ignored by Push
    // and belong to no stack.
    if (IsEmpty() || !target.CanTake()) return false;
    const Ref<TableItem> item = Pop();
    // Pop is virtual and may refuse: a desk's holder returns null for a piece that still works,
    // and then nothing moves.
    if (item) target.Push(*item);
    return bool(item);
}

void TableItemHolder::ReportEmpty() {
    Log::Problem("There is no object to transport");
    OnHolderGetEmpty();
}

Ref<TableItem> TableItemHolder::Remove(int index) {
    const Ref<TableItem> item = TakeAt(index);
    if (IsEmpty()) OnEndPop();
    return item;
}

Routine BrokenTableItemHolderZoneReceive::TransportRoutine(Ref<Carrier> carrier, Ref<BrokenTableItemHolder> load) {
    co_await ReceiveZone::TransportRoutine(carrier, load);
    // Signalled after the whole transfer, not per piece; the repair table starts work on it.
    _holder->OnEndPush();
}

void TableItemHolderZoneReceive::OnFirstFrame() {
    if (_holders.empty()) _holders = Self().FindAllInChildren<FixedTableItemHolder>();
}

Routine TableItemHolderZoneReceive::TransportRoutine(Ref<Carrier> carrier, Ref<FixedTableItemHolder> load) {
    while (load && load->HasObject()) {
        if (_holders.empty()) co_return;
        for (const Ref<FixedTableItemHolder>& holder : _holders) {
            co_await Seconds(_period);
            // The carrier may have gone during the wait, so it is checked again here.
            if (carrier) carrier->Transport(*holder);
        }
    }
    if (load) load->OnHolderGetEmpty();
}

} // namespace Quillmont
