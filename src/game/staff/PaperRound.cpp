/*
 * Runs the loop in which a carrier walks to a printer, loads, walks to a desk and unloads. The
 * walks are left on arrival in their zone, the transfers once the holders' counts allow it. The
 * states share the graph's selected printer and the claim on it, which is taken when he sets out
 * for the printer and given back when he sets out for the desk. A VIP carrier can also be locked,
 * and that waits for a moment when he heads for a printer with no paper in hand.
 */
#include "game/staff/PaperRound.h"

#include "engine/core/Random.h"
#include "game/boosters/BoosterController.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/stations/Printer.h"
#include "game/stations/Table.h"

namespace Quillmont {
namespace {

constexpr float kLockCheckSeconds = 0.1f;
constexpr int kMostTakeAwayOverfill = 10; ///< Sheets beyond the desk's capacity.

const Office1Model& Office() {
    return Simulation::GetModel<Office1Model>();
}

Printer& TakeAwayPrinter(const PaperCarrier& helper) {
    const auto& [first, second] = helper.takeAwayPrinters;
    // An id that the office does not have gives null here, and the round falls back on the first
    // printer, which therefore has to be in the office.
    const Ref<Printer> other = Random::Range(0, 2) == 0 ? FindPrinter(second) : nullptr;
    return other ? *other : *FindPrinter(first);
}

/// The fewest helpers on their way, then the most paper, then the earliest.
Printer& LeastBusyPrinter() {
    return **std::ranges::min_element(Office().printersZoneList, {}, [](const Ref<Printer>& printer) {
        // The paper count is negated because the smallest pair wins: one helper and 5 sheets gives
        // (1, -5), which beats (1, -2) but loses to an idle printer's (0, 0).
        return std::pair(printer->helperCounter, -printer->_table->paperHolder->Count());
    });
}

/// The desk of that kind which holds or has been promised the least paper.
Table& NeediestDesk(HolderName kind) {
    return **std::ranges::min_element(Office().tableZoneList, {}, [kind](const Ref<Table>& desk) {
        // False sorts before true, so a desk of the right kind with 7 sheets, (false, 7), beats
        // one of another kind with none, (true, 0).
        return std::pair(desk->holderName != kind, desk->paperHolder->fakeCountAfterTransport);
    });
}

void RefusePaper(PaperCarrier& helper, bool refuse) {
    helper._paperHolder->stopGetPaper = refuse;
    if (helper.isVIP) helper._paperHolder->cantPush = refuse;
}

class MoveToRecivePaperZoneState final : public MoveState<PaperCarrier> {
public:
    using MoveState::MoveState;

    void Enter() override {
        // On the first round no loading state has yet shut the holder on its way out, so the walk
        // shuts it itself.
        RefusePaper(_helper, true);
        const bool takeAway = _helper.holderName == HolderName::TakeAwayDeskOffice1;
        Printer& printer = takeAway ? TakeAwayPrinter(_helper) : LeastBusyPrinter();
        // Claimed before he walks, so that a colleague who chooses in the meantime already finds
        // him in the printer's count.
        _helper.stateMachine->ClaimPrinter(printer);
        WalkTo(*printer._table->_tableZone, Pose::Walk);
    }
};

class RecievePaperState final : public TransferState<PaperCarrier> {
public:
    using TransferState::TransferState;

    void Enter() override {
        // The holder opens before the body does, and on exit it shuts before the body closes.
        RefusePaper(_helper, false);
        TransferState::Enter();
    }
    Routine Execute() override { return AwaitPaper(_helper.stateMachine->selectedPrinter, _helper._paperHolder); }
    void Exit() override {
        RefusePaper(_helper, true);
        TransferState::Exit();
    }
};

class MoveToSendPapaerZoneState final : public MoveState<PaperCarrier> {
public:
    using MoveState::MoveState;

    void Enter() override {
        // The claim has covered the loading as well as the walk. Only now does the printer look
        // free to the others.
        _helper.stateMachine->ReleasePrinter();
        Table& desk = NeediestDesk(_helper.holderName);
        // The load is announced ahead of his arrival, because NeediestDesk ranks the desks by
        // promised paper. The take-away desk gets no such notice.
        if (desk.holderName != HolderName::TakeAwayDeskOffice1)
            desk.paperHolder->SetFakeCount(_helper._paperHolder->Count());
        WalkTo(*desk.recieveZone, Pose::WalkWithPaper);
    }
};

class SendPaperState final : public TransferState<PaperCarrier> {
public:
    using TransferState::TransferState;

    Routine Execute() override { return AwaitEmpty(_helper._paperHolder); }
};

} // namespace

// Customers take paper no faster for any upgrade, so their desk's pile needs a limit. The zone asks again.
void PaperCarrier::Transport(PaperHolder& newHolder) {
    const bool takeAway = newHolder.holderName == HolderName::TakeAwayDeskOffice1;
    // With a capacity of 20 the pile stops at 30: at 29 one more sheet goes over, at 30 he keeps
    // it. The unloading state then goes on waiting, since it ends only with empty hands.
    if (takeAway && newHolder.Count() >= newHolder.capacity + kMostTakeAwayOverfill) return;
    HandOver(*_paperHolder, newHolder);
}

void PaperCarrier::OnEnabled() {
    HelperBase::OnEnabled();
    // Ordinary carriers subscribe too, so both handlers have to turn them away themselves.
    WhileEnabled(ActiveVipHelperEvent::OnExecute(), &PaperCarrier::Unlock);
    WhileEnabled(DeactiveVipHelperEvent::OnExecute(), &PaperCarrier::Lock);
}

HelperData PaperCarrier::VipData() const {
    return CurrentOffice().helperScooterData;
}

bool PaperCarrier::FollowsUpgrades() const {
    return !isVIP && !CurrentOffice().boosterController->_IsActiveFeverMode;
}

void PaperCarrier::Unlock() {
    if (!isVIP) return;
    Simulation::Schedule<UnlockVIPHelperEvent>();
    // A lock that is still waiting sees this at its next check and ends without firing.
    isUnlocked = true;
}

void PaperCarrier::Lock() {
    if (!isVIP) return;
    Log::Info("lockkkkk");
    // This has to be cleared by the routine's first check, or the routine would take him for
    // unlocked and end.
    isUnlocked = false;
    stateMachine->LockVIPHelper();
}

AbstractState& PaperRoundGraph::AddRound(PaperCarrier& helper) {
    auto& toPrinter = AddState<MoveToRecivePaperZoneState>(helper);
    auto& load = AddState<RecievePaperState>(helper);
    auto& toDesk = AddState<MoveToSendPapaerZoneState>(helper);
    auto& unload = AddState<SendPaperState>(helper);

    LinkOnArrival(toPrinter, EnterToPaperReciveZoneEvent, load);
    load.AddLink(toDesk);
    LinkOnArrival(toDesk, EnterToPaperSendZoneEvent, unload);
    unload.AddLink(toPrinter);

    // The lock routine works from these two fields. Until they are set, no state counts as part of
    // the round.
    _carrier = helper;
    _round = {&toPrinter, &load, &toDesk, &unload};
    return toPrinter;
}

void PaperRoundGraph::ClaimPrinter(Printer& printer) {
    selectedPrinter = printer;
    printer.SetHelperCounter(true);
    _hasClaim = true;
}

void PaperRoundGraph::ReleasePrinter() {
    // Reading and clearing the flag in one step makes a second call do nothing. The selected
    // printer itself stays set.
    if (std::exchange(_hasClaim, false)) selectedPrinter->SetHelperCounter(false);
}

void PaperRoundGraph::LockVIPHelper() {
    // A second lock request during the wait joins the running routine instead of starting another.
    if (!_lockRoutine.Running()) _lockRoutine = StartRoutine(LockWhenFree());
}

// Reaching the printer outranks the lock, so one firing may not be enough.
Routine PaperRoundGraph::LockWhenFree() {
    while (true) {
        co_await Seconds(kLockCheckSeconds);
        if (!IsOnRound() || !_carrier->IsLocked()) co_return;
        // After firing, the loop goes on. If the graph has left the round, the next check ends it;
        // if he reached the printer first, he delivers that load and the event fires again on his
        // next walk.
        if (CurrentState() == _round.front() && _carrier->_paperHolder->IsEmpty()) LockVipHelper.Execute();
    }
}

bool PaperRoundGraph::IsOnRound() const {
    return std::ranges::find(_round, CurrentState()) != _round.end();
}

bool HasPaperWork(HolderName deskKind) {
    const auto isOfKind = [deskKind](const Ref<Table>& desk) { return desk->holderName == deskKind; };
    // The two pickers rely on this: LeastBusyPrinter needs a printer to return, and NeediestDesk
    // would settle for a desk of another kind.
    return !Office().printersZoneList.empty() && std::ranges::any_of(Office().tableZoneList, isOfKind);
}

Ref<Printer> FindPrinter(std::string_view id) {
    for (const Ref<Printer>& printer : Office().printersZoneList) {
        if (printer->id == id) return printer;
    }
    return nullptr;
}

Routine AwaitPaper(Ref<Printer> printer, Ref<PaperHolder> load) {
    // With 3 sheets in hand and a bare table he leaves; with none he waits for a first sheet. The
    // lambda refers to the parameters, which live in the coroutine's frame for as long as it
    // waits.
    co_await Until([&] { return load->HasPaper() && (load->Room() <= 0 || printer->_table->paperHolder->IsEmpty()); });
}

} // namespace Quillmont
