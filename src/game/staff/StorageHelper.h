// The helper of the storage.
#pragma once

#include "game/stacks/BoxHolder.h"
#include "game/staff/HelperBase.h"
#include "game/staff/StaffGraph.h"

namespace Quillmont {

class StorageHelperStateMachine;

/// Carries finished books from the genre desks to the storage. His capacity stays what it was on his first frame.
class StorageHelper final : public UpgradableStaff, public BoxTransporter {
public:
    BoxHolder& HolderOf(Kind<BoxHolder>) override { return *_boxHolder; }
    void Transport(BoxHolder& newHolder) override { HandOver(*_boxHolder, newHolder); }
    void SetData() override;

    Ref<StorageHelperStateMachine> stateMachine;
    Ref<BoxHolder> _boxHolder;
};

/// Empties the first desk that has a box, and rests when none has.
class StorageHelperStateMachine final : public StaffGraph {
public:
    void GoSendState() const { GoSendStateEvent.Execute(); }
    void CheckAnotherDesk() const { CheckAnotherDeskEvent.Execute(); }
    void GoIdleState() const { GoIdleStateEvent.Execute(); }

    Ref<StorageHelper> _helper;

private:
    AbstractState& ConfigureStateMachine() override;

    StateMachineStateEvent EnterToPaperSendZoneEvent;
    StateMachineStateEvent EnterToPaperReciveZoneEvent;
    StateMachineStateEvent GoIdleStateEvent;
    StateMachineStateEvent GoSendStateEvent;
    StateMachineStateEvent CheckAnotherDeskEvent;
};

} // namespace Quillmont
