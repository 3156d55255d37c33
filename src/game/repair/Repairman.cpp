/*
 * Drives the repairman around a closed ring of states: wait for work, carry broken pieces to the
 * repair table, wait, carry repaired ones back, return to the idle spot. Each state's Execute
 * routine ends when its condition holds. The states don't move pieces themselves; they wait for
 * stacks to empty, while the Transport overloads do the handing over.
 */
#include "game/repair/Repairman.h"

#include "game/kernel/messages/StationMessages.h"

namespace Quillmont {
namespace {

constexpr float kArrivalDistance = 0.5f;

class RepairmanIdleState final : public StaffState<Repairman> {
public:
    using StaffState::StaffState;

    void Enter() override { _helper.SetAnimation(Pose::Idle); }
    Routine Execute() override {
        co_await Until([this] { return _helper.brokenObjectCollectTable->HasObjectOnTable(); });
    }
};

template <StaffMember::Pose kPose>
class WalkState final : public StaffState<Repairman> {
public:
    WalkState(Repairman& repairman, Ref<Object> target) : StaffState(repairman), _target(target) {}

    void Enter() override {
        // The destination is set once, on entry, whereas the arrival check below reads the
        // target's position afresh each time.
        _helper.MoveToDestination(_target->Position());
        _helper.SetAnimation(kPose);
    }
    Routine Execute() override {
        co_await Until([this] { return _helper.IsWithin(kArrivalDistance, _target->Position()); });
    }

private:
    Ref<Object> _target;
};

using MoveWithoutObjectState = WalkState<StaffMember::Pose::Walk>;
using MoveWithObjectState = WalkState<StaffMember::Pose::WalkWithPaper>;

/// Stands in a zone until it has emptied a stack: a table's onto him, or his own onto a table.
class EmptyStackState final : public TransferState<Repairman> {
public:
    EmptyStackState(Repairman& repairman, Ref<Holder> holder) : TransferState(repairman), _holder(holder) {}

    Routine Execute() override { return AwaitEmpty(_holder); }

private:
    Ref<Holder> _holder;
};

using CollectItemState = EmptyStackState;
using PutItemsState = EmptyStackState;

class RepairingState final : public StaffState<Repairman> {
public:
    using StaffState::StaffState;

    // Ends as soon as the broken stack is empty. The table pops a piece before working on it, so
    // the last one may still be under repair at that moment.
    Routine Execute() override {
        co_await Until([this] { return !_helper.repairTable->CanRepair(); });
    }
};

} // namespace

void Repairman::Transport(BrokenTableItemHolder& newHolder) {
    // Nothing leaves his hands while _canTransport is false, even if he stands in a zone that asks
    // for it.
    if (_canTransport) _brokenItemHolder->GiveTo(newHolder);
}

void Repairman::Transport(FixedTableItemHolder& newHolder) {
    if (_canTransport && _tableItemHolder->GiveTo(newHolder)) Simulation::Schedule<FirstRepairInteraction>();
}

AbstractState& RepairmanStateMachine::ConfigureStateMachine() {
    Repairman& man = *_repairman;
    const BrokenObjectCollectTable& counter = *man.brokenObjectCollectTable;
    const RepairTable& bench = *man.repairTable;
    // The order of this list is the order of the round. The same state class serves several steps,
    // told apart by the target or stack it is given.
    const std::vector<AbstractState*> round{
        &AddState<RepairmanIdleState>(man),
        &AddState<MoveWithoutObjectState>(man, counter.repairmanPositionToCollectBrokenObject),
        &AddState<CollectItemState>(man, counter._brokenHolder),
        &AddState<MoveWithObjectState>(man, bench.repairmanPositonBroken),
        &AddState<PutItemsState>(man, man._brokenItemHolder),
        &AddState<RepairingState>(man),
        &AddState<MoveWithoutObjectState>(man, bench.repairmanPositionFixed),
        &AddState<CollectItemState>(man, bench._fixedHolder),
        &AddState<MoveWithObjectState>(man, counter.repairmanPositionToPutFixedObject),
        &AddState<PutItemsState>(man, man._tableItemHolder),
        &AddState<MoveWithoutObjectState>(man, man.IdlePosition),
    };
    // Links each state to its successor, and the modulo closes the ring: with 11 states, step 10
    // links to (10 + 1) % 11 = 0, the idle state.
    for (size_t step = 0; step < round.size(); ++step) round[step]->AddLink(*round[(step + 1) % round.size()]);
    return *round.front();
}

} // namespace Quillmont
