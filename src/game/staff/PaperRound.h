// The round from printer to desk that the paper helpers and the VIP helper share.
#pragma once

#include "game/stacks/PaperHolder.h"
#include "game/staff/HelperBase.h"
#include "game/staff/StaffGraph.h"

namespace Quillmont {

class PaperRoundGraph;

/// A helper who carries paper from printers to desks. The VIP kind works only while its booster runs.
class PaperCarrier : public HelperBase, public PaperTransporter {
public:
    PaperHolder& HolderOf(Kind<PaperHolder>) override { return *_paperHolder; }
    void Transport(PaperHolder& newHolder) override;
    bool IsLocked() const { return isVIP && !isUnlocked; }

    Ref<PaperRoundGraph> stateMachine;
    Ref<PaperHolder> _paperHolder;
    bool isUnlocked = false;
    /// For the helper of the take-away desk, the ids of the printers that he fetches from: the second, while the
    /// office has it, on half of his rounds, and the first on the others.
    std::array<std::string, 2> takeAwayPrinters;

protected:
    void OnEnabled() override;

private:
    HelperData VipData() const override;
    void SetCapacity(int capacity) override { _paperHolder->capacity = capacity; }
    bool FollowsUpgrades() const override;
    bool FollowsFever() const override { return !isVIP; }
    void Unlock();
    void Lock();
};

/// The part of a graph that fetches and delivers paper, and that gives up the round when the VIP booster ends.
class PaperRoundGraph : public StaffGraph {
public:
    /// Counts the helper as heading to that printer.
    void ClaimPrinter(Printer& printer);
    /// Harmless if he has no claim.
    void ReleasePrinter();
    /// Fires `LockVipHelper` once he heads for a printer with empty hands, unless he is unlocked again first.
    void LockVIPHelper();

    Ref<Printer> selectedPrinter;

protected:
    /// Adds the four states of the round, and returns the one that walks to a printer.
    AbstractState& AddRound(PaperCarrier& helper);

    StateMachineStateEvent LockVipHelper;

private:
    Routine LockWhenFree();
    bool IsOnRound() const;

    Ref<PaperCarrier> _carrier;
    std::vector<const AbstractState*> _round; ///< The walk to the printer first.
    StateMachineStateEvent EnterToPaperSendZoneEvent;
    StateMachineStateEvent EnterToPaperReciveZoneEvent;
    RoutineHandle _lockRoutine;
    bool _hasClaim = false;
};

/// Whether the office has a printer, and a desk of that kind.
bool HasPaperWork(HolderName deskKind);
/// Absent if the office has none with that id.
Ref<Printer> FindPrinter(std::string_view id);
/// Ends once the load is full or the printer's table is bare, but never with empty hands.
Routine AwaitPaper(Ref<Printer> printer, Ref<PaperHolder> load);

} // namespace Quillmont
