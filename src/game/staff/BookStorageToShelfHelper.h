// The book store's helpers who stock the shelves.
#pragma once

#include "game/staff/BookCarrier.h"

namespace Quillmont {

class BookStorageToShelfHelper_StateMachine;

/// Carries books of his genre from the storages to the shelves, and throws away what no shelf of it has room for.
class BookStorageToShelfHelper final : public BookCarrier<HelperBase> {
public:
    void Initialized(BookTypeOffice1 type) { bookHolderType = type; }
    /// The top book.
    void Transport(BookHolder& newHolder) override { HandOver(*_bookHolder, newHolder, BookTypeOffice1::None); }
    BookCarrierKind CarrierKind() const override { return BookCarrierKind::ShelfHelper; }
    void RunStateMachine(bool hired);

    /// `AllCharBooks` serves every genre.
    BookTypeOffice1 bookHolderType = BookTypeOffice1::AllCharBooks;
    Ref<BookStorageToShelfHelper_StateMachine> stateMachine;

private:
    void OnEnabled() override;
};

/// Fetches from the fullest storage of the genre, stocks the emptiest shelf, and comes back for more.
class BookStorageToShelfHelper_StateMachine final : public StaffGraph {
public:
    void GoIdle() const { GoIdleEvent.Execute(); }
    void GoToTrash() const { GoTrashEvent.Execute(); }
    void GoRecieveZone() const { GoReciveZoneEvent.Execute(); }

    Ref<BookStorageToShelfHelper> _helper;
    Ref<BookHolder> selectedStorage;
    Ref<BookHolder> selectedShelf;

private:
    AbstractState& ConfigureStateMachine() override;

    StateMachineStateEvent EnterToPaperSendZoneEvent;
    StateMachineStateEvent EnterToPaperReciveZoneEvent;
    StateMachineStateEvent EnterToTrashSendZoneEvent;
    StateMachineStateEvent GoIdleEvent;
    StateMachineStateEvent GoTrashEvent;
    StateMachineStateEvent GoReciveZoneEvent;
};

} // namespace Quillmont
