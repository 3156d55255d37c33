/*
 * Walks the repair helper through its round: fetch the broken piece from a desk, leave it at the
 * repair station, wait, and carry the repaired piece back. Desks queue in `tblList` in the order
 * they break, and the one in front is served until its delivery is over. The states do one leg
 * each, and ConfigureStateMachine ties the graph's events to the links between them; links without
 * an event follow when the state's own routine ends. The two Transport methods move the pieces
 * between holders and announce it.
 */
#include "game/repair/RepairHelper.h"

#include "game/kernel/messages/StationMessages.h"
#include "game/stations/PaperToMoneyTable.h"

namespace Quillmont {
namespace {

using Graph = RepairHelperStateMachine;
using Pose = StaffMember::Pose;

constexpr float kPickUpSeconds = 0.2f;

/// A state that asks the graph which desk is served, and tells it where to go next.
template <class Base>
class Errand : public Base {
public:
    // Dereferences `_helper`, so the graph must have its helper before ConfigureStateMachine
    // creates the states.
    explicit Errand(Graph& graph) : Base(*graph._helper), _graph(graph) {}

protected:
    Graph& _graph;
};

using StandState = Errand<StaffState<RepairHelper>>;
using WalkState = Errand<MoveState<RepairHelper>>;
using HandState = Errand<TransferState<RepairHelper>>;

struct RepairHelperIdleIState final : StandState {
    using StandState::StandState;

    void Enter() override {
        _helper.StopMoving();
        _helper.SetAnimation(Pose::Idle);
    }
    Routine Execute() override {
        co_await Until([this] { return _graph.HasTable(); });
    }
};

struct MoveToReciveBrokenTableItemState final : WalkState {
    using WalkState::WalkState;
    void Enter() override { WalkTo(*_graph.GetTable()._brokenTableItemHolderZone, Pose::Walk); }
};

struct RecieveBrokenTableItemState final : HandState {
    using HandState::HandState;

    void Enter() override {
        // The holder is opened for pushing only during this state; Exit shuts it again whichever
        // way the state is left.
        _helper._brokenTableItemHolder->canPush = true;
        HandState::Enter();
    }
    Routine Execute() override {
        co_await Seconds(kPickUpSeconds);
        // Nothing handed over in 0.2 s means that there is nothing to fetch, so the desk leaves
        // the queue instead of holding up those behind it.
        if (_helper._brokenTableItemHolder->HasObject()) {
            _graph.GoToRepairStation();
        } else {
            _graph.RemoveFixedTable();
            _graph.GoToIdleState();
        }
    }
    void Exit() override {
        _helper._brokenTableItemHolder->canPush = false;
        HandState::Exit();
    }
};

struct MoveToRepairStationState final : WalkState {
    using WalkState::WalkState;
    void Enter() override { WalkTo(*_graph.collectTable->_brokenTableItemReciveZone, Pose::WalkWithPaper); }
};

struct SendBrokenTableItemState final : HandState {
    using HandState::HandState;

    void Enter() override { _helper.BeginTransfer(Pose::Idle); }
    Routine Execute() override { return AwaitEmpty(_helper._brokenTableItemHolder); }
};

struct WaitToRepairState final : StandState {
    using StandState::StandState;
    // Waits without a time limit: the only link out is EnterToMoveReciveFixedItemEvent, which
    // FirstRepairInteraction raises.
    void Enter() override { _helper.SetAnimation(Pose::Idle); }
};

struct MoveToReciveHealthyTableItemState final : WalkState {
    using WalkState::WalkState;
    void Enter() override { WalkTo(*_graph.collectTable->_fixedTableItemHolderZoneSend, Pose::Walk); }
};

struct RecieveHealthyTableItemState final : HandState {
    using HandState::HandState;

    Routine Execute() override {
        // A trigger raised in the first step would come before the links listen.
        co_await NextFrame();
        co_await Until([this] { return _helper._tableItemHolder->HasObject(); });
        _graph.GoToDeliveryItemTable();
    }
};

struct MoveToDeliverHealthyTableItemState final : WalkState {
    using WalkState::WalkState;
    // Still the desk that the broken piece came from, since new breaks join at the back of the
    // queue.
    void Enter() override { WalkTo(*_graph.GetTable()._brokenTableItemHolderZone, Pose::WalkWithPaper); }
};

struct DeliverHealthyTableItemState final : HandState {
    using HandState::HandState;

    void Enter() override { _helper.BeginTransfer(Pose::Idle); }
    Routine Execute() override { return AwaitEmpty(_helper._tableItemHolder); }
    void Exit() override {
        HandState::Exit();
        // Only now, as the walk back still needed the desk in front. With desks A and B queued,
        // MakeDecisionState then finds B and goes straight to it.
        _graph.RemoveFixedTable();
    }
};

struct MakeDecisionState final : StandState {
    using StandState::StandState;

    void Enter() override { _helper.SetAnimation(Pose::Idle); }
    Routine Execute() override {
        // Gives the links a frame to start listening, as in RecieveHealthyTableItemState, before
        // either event is raised.
        co_await NextFrame();
        if (_graph.HasTable()) {
            _graph.GetNextItem();
        } else {
            _graph.GoToIdleState();
        }
    }
};

struct MoveToIdlePosState final : WalkState {
    using WalkState::WalkState;
    void Enter() override { WalkTo(*_graph.idleZone, Pose::Walk); }
};

} // namespace

void RepairHelper::Transport(BrokenTableItemHolder& newHolder) {
    if (!_canTransport || !_brokenTableItemHolder->GiveTo(newHolder)) return;
    Simulation::Schedule<TakeBrokenObjectToRepairInteraction>();
}

void RepairHelper::Transport(FixedTableItemHolder& newHolder) {
    if (!_canTransport || _tableItemHolder->IsEmpty() || !newHolder.CanTake()) return;
    // The holder on the desk names the kind it takes, so a piece of another kind is not pushed
    // into it.
    const Ref<TableItem> item = _tableItemHolder->GetObjectByType(newHolder.GetObjectType());
    if (!item) return;
    newHolder.Push(*item);
    // TableObjectController recognises its desk by this holder and restarts the desk if no piece
    // is missing or broken.
    Simulation::Schedule<TransportItemTotableEvent>().holder = newHolder;
    Simulation::Schedule<PutFixedObjecOnTableInteraction>();
}

PaperToMoneyTable& RepairHelperStateMachine::GetTable() const {
    // Throws on an empty queue, so callers check HasTable first or run in a state that implies it.
    return *tblList.at(0).As<PaperToMoneyTable>();
}

void RepairHelperStateMachine::RemoveFixedTable() {
    if (HasTable()) tblList.pop_front();
}

void RepairHelperStateMachine::OnEnabled() {
    // Queued in whatever state the helper is, so a break during an errand is served afterwards.
    WhileEnabled(TableIItemBreak::OnExecute(),
                 [this](const TableIItemBreak& breakage) { tblList.push_back(breakage.table); });
    WhileEnabled(FirstRepairInteraction::OnExecute(), [this] { EnterToMoveReciveFixedItemEvent.Execute(); });
}

AbstractState& RepairHelperStateMachine::ConfigureStateMachine() {
    auto& idle = AddState<RepairHelperIdleIState>(*this);
    auto& toDesk = AddState<MoveToReciveBrokenTableItemState>(*this);
    auto& takeBroken = AddState<RecieveBrokenTableItemState>(*this);
    auto& toCounter = AddState<MoveToRepairStationState>(*this);
    auto& leaveBroken = AddState<SendBrokenTableItemState>(*this);
    auto& wait = AddState<WaitToRepairState>(*this);
    auto& toPickUp = AddState<MoveToReciveHealthyTableItemState>(*this);
    auto& takeRepaired = AddState<RecieveHealthyTableItemState>(*this);
    auto& backToDesk = AddState<MoveToDeliverHealthyTableItemState>(*this);
    auto& deliver = AddState<DeliverHealthyTableItemState>(*this);
    auto& decide = AddState<MakeDecisionState>(*this);
    auto& toIdle = AddState<MoveToIdlePosState>(*this);

    idle.AddLink(toDesk);
    // This event also ends the walk back with the repaired piece; the state being left decides
    // which link answers.
    LinkOnArrival(toDesk, EnterToReciveBrokenItem_FixedItemEvent, takeBroken);
    takeBroken.AddLink(EnterMoveTorepairStationEvent, toCounter);
    takeBroken.AddLink(EnterMoveToIdlePosEvent, toIdle);
    LinkOnArrival(toCounter, EnterToSendBrokenItemEvent, leaveBroken);
    leaveBroken.AddLink(wait);
    wait.AddLink(EnterToMoveReciveFixedItemEvent, toPickUp);
    LinkOnArrival(toPickUp, EnterToReciveFixedItemEvent, takeRepaired);
    takeRepaired.AddLink(EnterMoveToDeliverHealthyTableItemEvent, backToDesk);
    LinkOnArrival(backToDesk, EnterToReciveBrokenItem_FixedItemEvent, deliver);
    deliver.AddLink(decide);
    decide.AddLink(EnterToMoveReciveBrokenTable, toDesk);
    decide.AddLink(EnterMoveToIdlePosEvent, toIdle);
    LinkOnArrival(toIdle, EnterToIdlePosEvent, idle);
    return idle;
}

} // namespace Quillmont
