// What the book store's carriers of books have in common.
#pragma once

#include <optional>

#include "game/staff/BookRounds.h"
#include "game/staff/HelperBase.h"
#include "game/staff/StaffGraph.h"

namespace Quillmont {

/// The book store's carriers walk this much faster than the helper upgrades say.
inline constexpr float kBookStaffSpeedFactor = 1.5f;

/// A member of the book store's staff with a stack of books in his hands, shown as he carries it.
template <class Staff>
class BookCarrier : public Staff, public BookTransporter, public IBookCarrierKind, public IVisibleHolder {
public:
    BookCarrier() { this->speedFactor = kBookStaffSpeedFactor; }

    BookHolder& HolderOf(Kind<BookHolder>) override { return *_bookHolder; }
    BookRounds Rounds() const { return rounds ? rounds() : BookStoreRounds(); }

    Ref<BookHolder> _bookHolder;
    BookRoundsSource rounds; ///< The store's own, unless set.

private:
    void SetCapacity(int capacity) override { _bookHolder->capacity = capacity; }
};

/// Waits for work, with nothing to hand over.
template <class Staff>
class BookIdleState : public StaffState<Staff> {
public:
    using StaffState<Staff>::StaffState;

    void Enter() override {
        this->_helper.EnableTransporting(false);
        this->_helper.SetAnimation(StaffMember::Pose::Idle);
    }
    Routine Execute() override {
        co_await Until([this] { return HasWork(this->_helper.Rounds()); });
    }
    void Exit() override { this->_helper._agent->SetEnabled(true); }

private:
    virtual bool HasWork(const BookRounds& rounds) const = 0;
};

/// Walks to a zone of the stop that it chooses on entry, which it remembers in `chosen`, or gives up when none is left.
template <class Staff>
class BookStopWalkState : public MoveState<Staff> {
public:
    using Pose = StaffMember::Pose;

    BookStopWalkState(Staff& helper, Ref<BookHolder>& chosen, Ref<Zone> BookStop::*zone, Pose pose)
        : MoveState<Staff>(helper), _chosen(chosen), _zone(zone), _pose(pose) {}

    void Enter() override {
        this->_helper.EnableTransporting(false);
        const std::optional<BookStop> stop = Choose(this->_helper.Rounds());
        _chosen = stop ? stop->stock : nullptr;
        this->selectedZone = stop ? (*stop).*_zone : nullptr;
        if (this->selectedZone) this->WalkTo(*this->selectedZone, _pose);
    }
    Routine Execute() override {
        co_await NextFrame();
        if (!this->selectedZone) GiveUp();
    }

private:
    virtual std::optional<BookStop> Choose(const BookRounds& rounds) const = 0;
    virtual void GiveUp() const {}

    Ref<BookHolder>& _chosen;
    Ref<Zone> BookStop::*_zone;
    Pose _pose;
};

/// Looks at what he holds and chooses where to go next, on his own graph. Its links wait for the first frame.
template <class Staff>
class BookDecisionState : public StaffState<Staff> {
public:
    using StaffState<Staff>::StaffState;

    void Enter() override {
        this->_helper.EnableTransporting(false);
        this->_helper.SetAnimation(this->_helper._bookHolder->HasBook() ? StaffMember::Pose::Collect
                                                                        : StaffMember::Pose::Idle);
    }
    void Exit() override { this->_helper._agent->SetEnabled(true); }
};

/// Stands in a stock's send zone until he has a full stack, or all that the stock had.
template <class Staff>
class BookLoadState : public StaffState<Staff> {
public:
    BookLoadState(Staff& helper, const Ref<BookHolder>& stock) : StaffState<Staff>(helper), _stock(stock) {}

    void Enter() override {
        this->_helper.EnableTransporting(false);
        this->_helper.StopMoving();
        this->_helper.SetAnimation(StaffMember::Pose::Collect);
    }
    Routine Execute() override {
        const BookHolder& load = *this->_helper._bookHolder;
        co_await Until([&] { return load.HasBook() && (load.Room() <= 0 || _stock->IsEmpty()); });
    }

private:
    const Ref<BookHolder>& _stock; ///< Chosen by the walk there.
};

/// Takes what he carries to the book trash. In a store without one he keeps it, and rests.
template <class Staff>
class BookTrashWalkState : public MoveState<Staff> {
public:
    using MoveState<Staff>::MoveState;

    void Enter() override {
        this->_helper.EnableTransporting(false);
        this->selectedZone = this->_helper.Rounds().trash;
        if (this->selectedZone) this->WalkTo(*this->selectedZone, StaffMember::Pose::WalkWithPaper);
    }
    Routine Execute() override {
        co_await NextFrame();
        if (!this->selectedZone) this->_helper.stateMachine->GoIdle();
    }
};

/// Hands the trash book after book until his hands are empty.
template <class Staff>
class BookTrashDropState : public TransferState<Staff> {
public:
    using TransferState<Staff>::TransferState;

    Routine Execute() override { return AwaitEmpty(this->_helper._bookHolder); }
};

} // namespace Quillmont
