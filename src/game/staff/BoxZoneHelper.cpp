/*
 * Runs a helper who alternates between paper trips and box trips. Once two of the office's lists
 * are filled, he fetches paper from a printer, leaves it at a random binding machine, and then
 * goes for more paper or takes boxes to a random desk. Entering a zone turns each walk into the
 * transfer that follows it, and a finished transfer moves him on. The choice rests on a counter
 * that the graph raises in `OnTriggerEnter` and that `SelectMoveState` tests and clears.
 */
#include "game/staff/BoxZoneHelper.h"

#include "engine/core/Random.h"
#include "game/kernel/Office1Model.h"
#include "game/staff/PaperRound.h"
#include "game/stations/PaperToBoxTable.h"
#include "game/stations/Printer.h"

namespace Quillmont {
namespace {

// Compared with the sum over every machine: 16 waiting boxes let him return to paper, 17 send him
// for boxes again.
constexpr int kMostBoxesLeftBehind = 16;

const Office1Model& Office() {
    return Simulation::GetModel<Office1Model>();
}

/// Upgrades and fever let him bring more paper but fetch no more boxes, so the machines can get ahead of him.
bool BoxesPileUp() {
    int waiting = 0;
    for (const Ref<PaperToBoxTable>& machine : Office().getBoxZoneList) waiting += machine->_TableboxHolder->Count();
    return waiting > kMostBoxesLeftBehind;
}

// The graph starts here and no link leads back, so the lists are checked just once.
// `paperToBoxZoneList` needs an entry because the walk to the binding machines draws from it at
// random.
class IdleInBoxZoneState final : public StaffState<BoxZoneHelper> {
public:
    using StaffState::StaffState;

    Routine Execute() override {
        while (Office().getCharBookZoneList.empty() || Office().paperToBoxZoneList.empty())
            co_await Seconds(kStaffPauseSeconds);
    }
};

class MoveToRecivePaperInBoxZoneState final : public MoveState<BoxZoneHelper> {
public:
    using MoveState::MoveState;

    void Enter() override {
        // Zones do not see a hidden stack, so he picks up no boxes on the way.
        _helper._boxHolder->Self().Hide();
        // Looked up anew on each walk: while the office lacks the printer with this id, he takes a
        // random one for that trip.
        printer = FindPrinter(_helper.bookHallPrinter);
        if (!printer) printer = Random::Pick(Office().printersZoneList);
        WalkTo(*printer->_table->_tableZone, Pose::Walk);
    }

    Ref<Printer> printer;
};

class RecievePaperInBoxZoneState final : public TransferState<BoxZoneHelper> {
public:
    RecievePaperInBoxZoneState(BoxZoneHelper& helper, const MoveToRecivePaperInBoxZoneState& walk)
        : TransferState(helper), _walk(walk) {}

    Routine Execute() override { return AwaitPaper(_walk.printer, _helper._paperHolder); }

private:
    // Refers to the walk instead of holding a printer, because the walk chooses again on every
    // `Enter`; the choice has to be read when this state runs.
    const MoveToRecivePaperInBoxZoneState& _walk;
};

class MoveToSendPapaerInBoxZoneState final : public MoveState<BoxZoneHelper> {
public:
    using MoveState::MoveState;

    void Enter() override { WalkTo(*Random::Pick(Office().paperToBoxZoneList), Pose::WalkWithPaper); }
};

class SendPaperInBoxZoneState final : public TransferState<BoxZoneHelper> {
public:
    using TransferState::TransferState;

    Routine Execute() override {
        Log::Info("SendPaperState");
        return AwaitEmpty(_helper._paperHolder);
    }
};

class SelectMoveState final : public StaffState<BoxZoneHelper> {
public:
    using StaffState::StaffState;

    void Enter() override { Log::Info("SelectMoveState"); }
    Routine Execute() override {
        co_await NextFrame();
        BoxZoneHelperStateMachine& graph = *_helper.stateMachine;
        // With `maxMoveTime` at 3, counts of 1 and 2 mean more paper and a count of 3 means boxes.
        // Clearing the counter with the choice starts the next cycle from 0.
        if (graph.isMaxMoveToPaperCounter()) {
            graph.GetBox();
            graph.ResetCounter();
        } else {
            graph.GetPaper();
        }
    }
};

class MoveToReciveBoxState final : public MoveState<BoxZoneHelper> {
public:
    using MoveState::MoveState;

    void Enter() override {
        Log::Info("MoveToReciveBoxStateeeeeeee");
        // Undoes the `Hide` of the walk to the printer; a stack still hidden on arrival would not
        // be seen by the machine's zone.
        _helper._boxHolder->Self().Show();
        selectedPrinter = Random::Pick(Office().getBoxZoneList);
        WalkTo(*selectedPrinter->_boxHolderZone, Pose::Walk);
    }

    Ref<PaperToBoxTable> selectedPrinter;
};

class RecieveBoxState final : public TransferState<BoxZoneHelper> {
public:
    RecieveBoxState(BoxZoneHelper& helper, const MoveToReciveBoxState& walk) : TransferState(helper), _walk(walk) {}

    Routine Execute() override { return LoadBoxes(_walk.selectedPrinter->_TableboxHolder, _helper._boxHolder); }

private:
    const MoveToReciveBoxState& _walk;
};

class MoveToSendBoxState final : public MoveState<BoxZoneHelper> {
public:
    using MoveState::MoveState;

    void Enter() override { WalkTo(*Random::Pick(Office().characterBookDeskZoneList), Pose::WalkWithPaper); }
};

class SendBoxState final : public TransferState<BoxZoneHelper> {
public:
    using TransferState::TransferState;

    Routine Execute() override {
        Log::Info("SendBoxState");
        co_await NextFrame();
        co_await AwaitEmpty(_helper._boxHolder);
        // Has to be raised before the routine ends: the event leads back to the boxes, while
        // simply finishing leads to the printer. This way round skips the counter, so box trips
        // repeat until 16 or fewer are left.
        if (BoxesPileUp()) _helper.stateMachine->GetBox();
    }
};

} // namespace

void BoxZoneHelper::SetData() {
    UpgradableStaff::SetData();
    // Set here because `SetCapacity`, which upgrades and fever go through, changes the paper stack
    // alone. A VIP keeps the box capacity he was set up with.
    if (!isVIP) _boxHolder->capacity = BaseData().capacity;
}

// Each walk that chooses a source is added before its loading state, whose constructor takes a
// reference to it.
AbstractState& BoxZoneHelperStateMachine::ConfigureStateMachine() {
    auto& idle = AddState<IdleInBoxZoneState>(*_helper);
    auto& toPrinter = AddState<MoveToRecivePaperInBoxZoneState>(*_helper);
    auto& loadPaper = AddState<RecievePaperInBoxZoneState>(*_helper, toPrinter);
    auto& toBinder = AddState<MoveToSendPapaerInBoxZoneState>(*_helper);
    auto& unloadPaper = AddState<SendPaperInBoxZoneState>(*_helper);
    auto& select = AddState<SelectMoveState>(*_helper);
    auto& toBoxes = AddState<MoveToReciveBoxState>(*_helper);
    auto& loadBoxes = AddState<RecieveBoxState>(*_helper, toBoxes);
    auto& toDesk = AddState<MoveToSendBoxState>(*_helper);
    auto& unloadBoxes = AddState<SendBoxState>(*_helper);

    idle.AddLink(toPrinter);
    LinkOnArrival(toPrinter, EnterToPaperReciveZoneEvent, loadPaper);
    loadPaper.AddLink(toBinder);
    LinkOnArrival(toBinder, EnterToPaperSendZoneEvent, unloadPaper);
    unloadPaper.AddLink(select);
    select.AddLink(GetBoxEvent, toBoxes);
    select.AddLink(GetPaperEvent, toPrinter);
    LinkOnArrival(toBoxes, EnterToBoxReciveZoneEvent, loadBoxes);
    loadBoxes.AddLink(toDesk);
    LinkOnArrival(toDesk, EnterToBoxSendZoneEvent, unloadBoxes);
    unloadBoxes.AddLink(GetBoxEvent, toBoxes);
    unloadBoxes.AddLink(toPrinter);

    _moveToSendPapaerInBoxZoneState = &toBinder;
    return idle;
}

void BoxZoneHelperStateMachine::OnTriggerEnter(Collider& volume) {
    StaffGraph::OnTriggerEnter(volume);
    // The state is tested first, so the pointer set during configuration is not followed before
    // the graph runs. Entries count, not deliveries: leaving the zone and coming back in counts
    // twice.
    if (CurrentState() && _moveToSendPapaerInBoxZoneState->Targets(volume)) ++moveSendPaperPrinterCounter;
}

} // namespace Quillmont
