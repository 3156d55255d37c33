// The two tables of the repair corner.
#pragma once

#include "game/repair/TableItemHolder.h"
#include "game/stations/Table.h"

namespace Quillmont {

class Progress;

/// A table on which broken equipment is left, and from which repaired equipment is fetched.
class EquipmentTable : public Table, public BrokenItemTransporter, public FixedItemTransporter {
public:
    BrokenTableItemHolder& HolderOf(Kind<BrokenTableItemHolder>) override { return *_brokenHolder; }
    FixedTableItemHolder& HolderOf(Kind<FixedTableItemHolder>) override { return *_fixedHolder; }
    void Transport(BrokenTableItemHolder& newHolder) override { _brokenHolder->GiveTo(newHolder); }
    void Transport(FixedTableItemHolder& newHolder) override;

    Ref<BrokenTableItemHolder> _brokenHolder;
    Ref<FixedTableItemHolder> _fixedHolder;
    Ref<BrokenTableItemHolderZoneReceive> _brokenTableItemReciveZone;
    Ref<TableItemHolderZoneSend> _fixedTableItemHolderZoneSend;

protected:
    void OnCreated() override;
};

/// Repairs what is put on it, one piece at a time and the last one first.
class RepairTable final : public EquipmentTable {
public:
    bool CanRepair() const { return _brokenHolder->HasObject(); }
    void StartRepairing();

    Ref<RepairHelperIdleZone> _repairHelperIdelZone;
    Ref<Object> repairmanPositonBroken;
    Ref<Object> repairmanPositionFixed;
    Ref<Object> workSpot; ///< Where a piece lies while it is repaired.
    Ref<Progress> progress;
    float repairTime = 2; ///< Seconds.

private:
    void OnEnabled() override;
    Routine RepairAll();
    Routine Repair(Ref<TableItem> item);

    bool _converting = false;
};

/// The counter between the office and the repairman.
class BrokenObjectCollectTable final : public EquipmentTable {
public:
    bool HasObjectOnTable() const { return _brokenHolder->HasObject(); }
    using EquipmentTable::Transport;
    void Transport(BrokenTableItemHolder& newHolder) override;

    Ref<BrokenTableItemHolderZoneSend> _brokenTableItemHolderSendZone;
    Ref<Object> repairmanPositionToCollectBrokenObject;
    Ref<Object> repairmanPositionToPutFixedObject;

private:
    void OnCreated() override;
};

} // namespace Quillmont
