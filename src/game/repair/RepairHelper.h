#pragma once

#include <deque>

#include "game/player/Player.h"
#include "game/repair/RepairTables.h"
#include "game/staff/HelperBase.h"
#include "game/staff/StaffGraph.h"

namespace Quillmont {

/// Takes broken equipment from the desks to the repair corner, and brings it back.
class RepairHelper final : public UpgradableStaff,
                           public BrokenItemTransporter,
                           public FixedItemTransporter,
                           public IUpgradable {
public:
    /// He keeps the speed that he was built with until an upgrade or a fever changes it.
    void SetData() override { _brokenTableItemHolder->canPush = false; }

    BrokenTableItemHolder& HolderOf(Kind<BrokenTableItemHolder>) override { return *_brokenTableItemHolder; }
    FixedTableItemHolder& HolderOf(Kind<FixedTableItemHolder>) override { return *_tableItemHolder; }
    void Transport(BrokenTableItemHolder& newHolder) override;
    /// Gives a desk's stack the piece of its kind.
    void Transport(FixedTableItemHolder& newHolder) override;

    Ref<FixedTableItemHolder> _tableItemHolder;
    Ref<BrokenTableItemHolder> _brokenTableItemHolder;
};

/// The repair helper's errands: one desk at a time, in the order in which they broke down.
class RepairHelperStateMachine final : public StaffGraph {
public:
    bool HasTable() const { return !tblList.empty(); }
    /// The desk being served; raises an error when none waits.
    PaperToMoneyTable& GetTable() const;
    void RemoveFixedTable();

    void GetNextItem() const { EnterToMoveReciveBrokenTable.Execute(); }
    void GoToRepairStation() const { EnterMoveTorepairStationEvent.Execute(); }
    void GoToDeliveryItemTable() const { EnterMoveToDeliverHealthyTableItemEvent.Execute(); }
    void GoToIdleState() const { EnterMoveToIdlePosEvent.Execute(); }

    Ref<RepairHelper> _helper;
    Ref<BrokenObjectCollectTable> collectTable; ///< Where he leaves pieces and fetches them.
    Ref<RepairHelperIdleZone> idleZone;

private:
    void OnEnabled() override;
    AbstractState& ConfigureStateMachine() override;

    std::deque<Ref<Table>> tblList;
    StateMachineStateEvent EnterToMoveReciveBrokenTable;
    StateMachineStateEvent EnterToReciveBrokenItem_FixedItemEvent;
    StateMachineStateEvent EnterToSendBrokenItemEvent;
    StateMachineStateEvent EnterToMoveReciveFixedItemEvent;
    StateMachineStateEvent EnterToReciveFixedItemEvent;
    StateMachineStateEvent EnterMoveToIdlePosEvent;
    StateMachineStateEvent EnterToIdlePosEvent;
    StateMachineStateEvent EnterMoveTorepairStationEvent;
    StateMachineStateEvent EnterMoveToDeliverHealthyTableItemEvent;
};

} // namespace Quillmont
