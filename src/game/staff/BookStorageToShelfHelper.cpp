/*
 * Runs a helper's round as a graph of states: idle, walk to a storage, load, walk to a shelf,
 * unload, then decide. The decision leads to another shelf, to the trash or back to idle. The
 * states share their choices through the state machine: the walk to a storage sets
 * selectedStorage, which loading and the choice of shelf read, and the walk to a shelf sets
 * selectedShelf, which unloading reads. Each walk looks at the store afresh on entry, because
 * stocks change while he is under way.
 */
#include "game/staff/BookStorageToShelfHelper.h"

#include "engine/navigation/NavAgent.h"

namespace Quillmont {
namespace {

using Helper = BookStorageToShelfHelper;
// The loading and the trash round are the ones that every book carrier of the store walks.
using BookStorageToShelfHelper_RecieveBookState = BookLoadState<Helper>;
using BookStorageToShelfHelper_MoveToTrashZoneState = BookTrashWalkState<Helper>;
using BookStorageToShelfHelper_SendTrashState = BookTrashDropState<Helper>;

/// A helper of one genre needs a storage and a shelf of it; any helper needs a shelf with room somewhere.
class BookStorageToShelfHelper_IdleState final : public BookIdleState<Helper> {
public:
    using BookIdleState::BookIdleState;

private:
    bool HasWork(const BookRounds& rounds) const override {
        // While the lists stay as they are, whatever passes these checks also lets
        // StorageToFetchFrom find a storage, so the walk that follows has somewhere to go.
        if (rounds.storages.empty() || rounds.shelves.empty() || AllFull(rounds.shelves)) return false;
        const BookTypeOffice1 genre = _helper.bookHolderType;
        return genre == BookTypeOffice1::AllCharBooks ||
               (HasGenre(rounds.storages, genre) && HasGenre(rounds.shelves, genre));
    }
};

class BookStorageToShelfHelper_MoveToReciveBookZoneState final : public BookStopWalkState<Helper> {
public:
    // The base keeps a reference to selectedStorage and writes the choice into it, so the helper's
    // stateMachine must be set before this state is built.
    explicit BookStorageToShelfHelper_MoveToReciveBookZoneState(Helper& helper)
        : BookStopWalkState(helper, helper.stateMachine->selectedStorage, &BookStop::send, Pose::Walk) {}

private:
    std::optional<BookStop> Choose(const BookRounds& rounds) const override {
        const auto storage = StorageToFetchFrom(rounds, _helper.bookHolderType);
        return storage ? std::optional(rounds.storages[*storage]) : std::nullopt;
    }
    void GiveUp() const override { _helper.stateMachine->GoIdle(); }
};

/// To the emptiest shelf of the genre of the storage that he fetched from.
class BookStorageToShelfHelper_MoveToSendBookZoneState final : public BookStopWalkState<Helper> {
public:
    explicit BookStorageToShelfHelper_MoveToSendBookZoneState(Helper& helper)
        : BookStopWalkState(helper, helper.stateMachine->selectedShelf, &BookStop::receive, Pose::WalkWithPaper) {}

private:
    std::optional<BookStop> Choose(const BookRounds& rounds) const override {
        // The genre comes from the storage, not from the helper, because a helper of AllCharBooks
        // has no single genre to look for.
        const Ref<BookHolder> storage = _helper.stateMachine->selectedStorage;
        const auto shelf = storage ? ShelfToStock(rounds, storage->type) : std::nullopt;
        return shelf ? std::optional(rounds.shelves[*shelf]) : std::nullopt;
    }
    // He has already loaded by now, so without a shelf for his books he heads for the trash
    // instead of going idle.
    void GiveUp() const override { _helper.stateMachine->GoToTrash(); }
};

class BookStorageToShelfHelper_SendBookState final : public TransferState<Helper> {
public:
    using TransferState::TransferState;

    Routine Execute() override {
        const BookHolder& shelf = *_helper.stateMachine->selectedShelf;
        // Whichever comes first ends the unloading. With 5 books and room for 3 on the shelf, he
        // leaves with 2, and the next state decides about those. A shelf that is full on his
        // arrival ends it at once.
        co_await Until([&] { return !_helper._bookHolder->HasBook() || shelf.Room() <= 0; });
    }
};

class BookStorageToShelfHelper_SelectNextState final : public BookDecisionState<Helper> {
public:
    using BookDecisionState::BookDecisionState;

    Routine Execute() override {
        co_await NextFrame();
        const BookStorageToShelfHelper_StateMachine& graph = *_helper.stateMachine;
        const BookHolder& load = *_helper._bookHolder;
        const BookRounds rounds = _helper.Rounds();
        if (!load.HasBook()) {
            graph.GoIdle();
        } else if (AllFull(rounds.shelves) || AllOfGenreFull(rounds.shelves, load.At(0)->type)) {
            graph.GoToTrash();
        } else {
            // Despite its name, this event is linked to the walk to a shelf, so he takes the rest
            // of his load to the shelf of the storage's genre that now has the fewest books.
            graph.GoRecieveZone();
        }
    }
};

} // namespace

void BookStorageToShelfHelper::OnEnabled() {
    BookCarrier::OnEnabled();
    // The graph is switched on and off with the hired flag that RunStateMachine receives.
    WhileEnabled(StateMachineState, &BookStorageToShelfHelper::RunStateMachine);
}

void BookStorageToShelfHelper::RunStateMachine(bool hired) {
    stateMachine->SetEnabled(hired);
}

AbstractState& BookStorageToShelfHelper_StateMachine::ConfigureStateMachine() {
    auto& idle = AddState<BookStorageToShelfHelper_IdleState>(*_helper);
    auto& toStorage = AddState<BookStorageToShelfHelper_MoveToReciveBookZoneState>(*_helper);
    // Loading watches the same selectedStorage that the walk before it fills in, provided that the
    // helper's stateMachine is this graph.
    auto& load = AddState<BookStorageToShelfHelper_RecieveBookState>(*_helper, selectedStorage);
    auto& toShelf = AddState<BookStorageToShelfHelper_MoveToSendBookZoneState>(*_helper);
    auto& unload = AddState<BookStorageToShelfHelper_SendBookState>(*_helper);
    auto& select = AddState<BookStorageToShelfHelper_SelectNextState>(*_helper);
    auto& toTrash = AddState<BookStorageToShelfHelper_MoveToTrashZoneState>(*_helper);
    auto& trash = AddState<BookStorageToShelfHelper_SendTrashState>(*_helper);

    idle.AddLink(toStorage);
    LinkOnArrival(toStorage, EnterToPaperReciveZoneEvent, load);
    // Taken when no storage was found: the walk waits one frame after entry and then gives up.
    toStorage.AddLink(GoIdleEvent, idle);
    LinkOnArrival(toShelf, EnterToPaperSendZoneEvent, unload);
    toShelf.AddLink(GoTrashEvent, toTrash);
    unload.AddLink(select);
    select.AddLink(GoTrashEvent, toTrash);
    select.AddLink(GoIdleEvent, idle);
    select.AddLink(GoReciveZoneEvent, toShelf);
    LinkOnArrival(toTrash, EnterToTrashSendZoneEvent, trash);
    // In a store without a trash zone he goes idle with the books still in his hands.
    toTrash.AddLink(GoIdleEvent, idle);
    trash.AddLink(idle);
    load.AddLink(toShelf);
    return idle;
}

} // namespace Quillmont
