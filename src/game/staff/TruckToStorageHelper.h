// The book store's helpers who unload the book truck.
#pragma once

#include "game/staff/BookCarrier.h"
#include "game/storage/BookTruck.h"

namespace Quillmont {

class TruckToStorageHelper_StateMachine;

/// Fills his stack at the parked truck, carries the books to the storages genre by genre, and throws away what none
/// of them can take. He works from the moment that he is bought.
class TruckToStorageHelper final : public BookCarrier<UpgradableStaff> {
public:
    /// The topmost book of the target's genre.
    void Transport(BookHolder& newHolder) override { HandOver(*_bookHolder, newHolder, newHolder.type); }
    BookCarrierKind CarrierKind() const override { return BookCarrierKind::TruckHelper; }

    Ref<TruckToStorageHelper_StateMachine> stateMachine;
    int leastLoad = 0; ///< The truck's load at the first capacity level.

private:
    /// He takes a whole round of the truck in one trip, at every capacity level.
    void SetCapacity(int capacity) override { _bookHolder->capacity = TruckRoundLoad(leastLoad, capacity); }
};

/// Each decision moves only this helper: colleagues who are choosing at the same moment choose for themselves.
class TruckToStorageHelper_StateMachine final : public StaffGraph {
public:
    void RestartMoveToSend() const { RestartMoveToSendEvent.Execute(); }
    void MoveToTrash() const { MoveToTrashEvent.Execute(); }
    void GoIdle() const { IdleEvent.Execute(); }
    void SelectAgain() const { SelectAgainEvent.Execute(); }

    Ref<TruckToStorageHelper> _helper;
    Ref<BookHolder> selectedTruck;
    Ref<BookHolder> selectedStorage;

private:
    AbstractState& ConfigureStateMachine() override;

    StateMachineStateEvent EnterToPaperSendZoneEvent;
    StateMachineStateEvent EnterToPaperReciveZoneEvent;
    StateMachineStateEvent EnterToTrashSendZoneEvent;
    StateMachineStateEvent RestartMoveToSendEvent;
    StateMachineStateEvent MoveToTrashEvent;
    StateMachineStateEvent IdleEvent;
    StateMachineStateEvent SelectAgainEvent;
};

} // namespace Quillmont
