#pragma once

#include "game/repair/RepairTables.h"
#include "game/staff/StaffGraph.h"

namespace Quillmont {

/// Carries equipment from the collect table to the repair table and back.
class Repairman final : public StaffMember, public BrokenItemTransporter, public FixedItemTransporter {
public:
    BrokenTableItemHolder& HolderOf(Kind<BrokenTableItemHolder>) override { return *_brokenItemHolder; }
    FixedTableItemHolder& HolderOf(Kind<FixedTableItemHolder>) override { return *_tableItemHolder; }
    void Transport(BrokenTableItemHolder& newHolder) override;
    void Transport(FixedTableItemHolder& newHolder) override;

    Ref<BrokenObjectCollectTable> brokenObjectCollectTable;
    Ref<RepairTable> repairTable;
    Ref<Object> IdlePosition;
    Ref<FixedTableItemHolder> _tableItemHolder;
    Ref<BrokenTableItemHolder> _brokenItemHolder;
};

/// The repairman's round. He fetches a piece only if it is ready when he arrives, so the walk between the repair
/// table's two ends must take longer than a repair.
class RepairmanStateMachine final : public StaffGraph {
public:
    Ref<Repairman> _repairman;

private:
    AbstractState& ConfigureStateMachine() override;
};

} // namespace Quillmont
