// The stacks on which desk equipment stands and travels, and their zones.
#pragma once

#include <typeindex>

#include "game/repair/TableItem.h"
#include "game/stacks/TransferZone.h"

namespace Quillmont {

/// A stack of equipment. It starts with the pieces that were built below it.
class TableItemHolder : public ItemHolder<TableItem, RepairableObjectOrganizer> {
public:
    bool HasObject() const { return !IsEmpty(); }
    bool CanTake() { return canPush && !ReachMaximumCapacity(); }
    /// Ignored unless `CanTake`.
    void Push(TableItem& item);
    virtual Ref<TableItem> Pop();
    /// Removes the topmost piece of exactly that class, wherever it lies.
    Ref<TableItem> GetObjectByType(std::type_index type);
    /// The class of piece that the stack is for.
    virtual std::type_index GetObjectType() const { return typeid(TableItem); }

    /// Moves the top piece over, if there is one to give and the target can take it.
    bool GiveTo(TableItemHolder& target);

    bool canPush = true;

protected:
    /// Tells of a pop from the empty stack.
    void ReportEmpty();

private:
    void OnFirstFrame() override;
    Ref<TableItem> Remove(int index);
};

/// For pieces on their way to repair.
class BrokenTableItemHolder final : public TableItemHolder {};
/// For pieces that are back from it.
class FixedTableItemHolder : public TableItemHolder {};

/// The place of one kind of piece on a desk, which lets go of it only when it is broken.
template <class Piece>
class DeskItemHolder : public FixedTableItemHolder {
public:
    Ref<TableItem> Pop() override {
        if (IsEmpty()) ReportEmpty();
        return HasObject() && Top()->IsBroken() ? FixedTableItemHolder::Pop() : nullptr;
    }
    std::type_index GetObjectType() const override { return typeid(Piece); }
};

class FanHolder final : public DeskItemHolder<FanInstance> {};
class KeyboardHolder final : public DeskItemHolder<KeyboardInstance> {};
class MonitorHolder final : public DeskItemHolder<MonitorInstance> {};

using BrokenItemTransporter = ITransporter<TableItem, BrokenTableItemHolder>;
using FixedItemTransporter = ITransporter<TableItem, FixedTableItemHolder>;

/// Takes a carrier's broken pieces, and then tells its own stack that the delivery is complete.
class BrokenTableItemHolderZoneReceive final : public ReceiveZone<TableItem, BrokenTableItemHolder> {
public:
    BrokenTableItemHolderZoneReceive() : ReceiveZone(kFastPeriod) {}

private:
    Routine TransportRoutine(Ref<Carrier> carrier, Ref<BrokenTableItemHolder> load) override;
};

class BrokenTableItemHolderZoneSend final : public SendZone<TableItem, BrokenTableItemHolder> {
public:
    BrokenTableItemHolderZoneSend() : SendZone(kFastPeriod) {}
};

/// Offers a carrier of repaired pieces each of its stacks in turn.
class TableItemHolderZoneReceive final : public ReceiveZone<TableItem, FixedTableItemHolder> {
public:
    TableItemHolderZoneReceive() : ReceiveZone(kFastPeriod) {}

    std::vector<Ref<FixedTableItemHolder>> _holders; ///< When left empty, those below the zone.

private:
    void OnFirstFrame() override;
    Routine TransportRoutine(Ref<Carrier> carrier, Ref<FixedTableItemHolder> load) override;
};

class TableItemHolderZoneSend final : public SendZone<TableItem, FixedTableItemHolder> {
public:
    TableItemHolderZoneSend() : SendZone(kFastPeriod) {}

private:
    Routine TransportRoutine(Ref<FixedTableItemHolder> target) override { return Fill(target); }
};

/// Where the repair helper waits for work.
class RepairHelperIdleZone final : public Zone {};

} // namespace Quillmont
