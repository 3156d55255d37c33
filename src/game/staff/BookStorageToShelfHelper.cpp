#include "game/staff/BookStorageToShelfHelper.h"

#include "engine/navigation/NavAgent.h"

namespace Quillmont {
namespace {

using Helper = BookStorageToShelfHelper;

/// A helper of one genre needs a storage and a shelf of it; any helper needs a shelf with room somewhere.
class ShelfIdleState final : public BookIdleState<Helper> {
public:
    using BookIdleState::BookIdleState;

private:
    bool HasWork(const BookRounds& rounds) const override {
        if (rounds.storages.empty() || rounds.shelves.empty() || AllFull(rounds.shelves)) return false;
        const BookTypeOffice1 genre = _helper.bookHolderType;
        return genre == BookTypeOffice1::AllCharBooks ||
               (HasGenre(rounds.storages, genre) && HasGenre(rounds.shelves, genre));
    }
};

class MoveToStorageState final : public MoveState<Helper> {
public:
    using MoveState::MoveState;

    void Enter() override {
        _helper.EnableTransporting(false);
        const BookRounds rounds = _helper.Rounds();
        const auto storage = StorageToFetchFrom(rounds, _helper.bookHolderType);
        Graph().selectedStorage = storage ? rounds.storages[*storage].stock : nullptr;
        selectedZone = storage ? rounds.storages[*storage].send : nullptr;
        if (selectedZone) WalkTo(*selectedZone, Pose::Walk);
    }
    Routine Execute() override {
        co_await NextFrame();
        if (!selectedZone) Graph().GoIdle();
    }

private:
    BookStorageToShelfHelperStateMachine& Graph() const { return *_helper.stateMachine; }
};

/// To the emptiest shelf of the genre of the storage that he fetched from.
class MoveToShelfState final : public MoveState<Helper> {
public:
    using MoveState::MoveState;

    void Enter() override {
        _helper.EnableTransporting(false);
        BookStorageToShelfHelperStateMachine& graph = *_helper.stateMachine;
        const BookRounds rounds = _helper.Rounds();
        const auto shelf = graph.selectedStorage ? ShelfToStock(rounds, graph.selectedStorage->type) : std::nullopt;
        graph.selectedShelf = shelf ? rounds.shelves[*shelf].stock : nullptr;
        selectedZone = shelf ? rounds.shelves[*shelf].receive : nullptr;
        if (selectedZone) WalkTo(*selectedZone, Pose::WalkWithPaper);
    }
    Routine Execute() override {
        co_await NextFrame();
        if (!selectedZone) _helper.stateMachine->GoToTrash();
    }
};

class StockShelfState final : public TransferState<Helper> {
public:
    using TransferState::TransferState;

    Routine Execute() override {
        const BookHolder& shelf = *_helper.stateMachine->selectedShelf;
        co_await Until([&] { return !_helper._bookHolder->HasBook() || shelf.Room() <= 0; });
    }
};

class SelectNextState final : public StaffState<Helper> {
public:
    using StaffState::StaffState;

    void Enter() override {
        _helper.EnableTransporting(false);
        _helper.SetAnimation(_helper._bookHolder->HasBook() ? Pose::Collect : Pose::Idle);
    }
    Routine Execute() override {
        co_await NextFrame();
        const BookStorageToShelfHelperStateMachine& graph = *_helper.stateMachine;
        const BookHolder& load = *_helper._bookHolder;
        const BookRounds rounds = _helper.Rounds();
        if (!load.HasBook()) {
            graph.GoIdle();
        } else if (AllFull(rounds.shelves) || AllOfGenreFull(rounds.shelves, load.At(0)->type)) {
            graph.GoToTrash();
        } else {
            graph.GoRecieveZone();
        }
    }
    void Exit() override { _helper._agent->SetEnabled(true); }
};

} // namespace

void BookStorageToShelfHelper::OnEnabled() {
    BookCarrier::OnEnabled();
    WhileEnabled(StateMachineState, &BookStorageToShelfHelper::RunStateMachine);
}

void BookStorageToShelfHelper::RunStateMachine(bool hired) {
    stateMachine->SetEnabled(hired);
}

AbstractState& BookStorageToShelfHelperStateMachine::ConfigureStateMachine() {
    auto& idle = AddState<ShelfIdleState>(*_helper);
    auto& toStorage = AddState<MoveToStorageState>(*_helper);
    auto& load = AddState<BookLoadState<Helper>>(*_helper, selectedStorage);
    auto& toShelf = AddState<MoveToShelfState>(*_helper);
    auto& unload = AddState<StockShelfState>(*_helper);
    auto& select = AddState<SelectNextState>(*_helper);
    auto& toTrash = AddState<BookTrashWalkState<Helper>>(*_helper);
    auto& trash = AddState<BookTrashDropState<Helper>>(*_helper);

    idle.AddLink(toStorage);
    LinkOnArrival(toStorage, EnterToPaperReciveZoneEvent, load);
    toStorage.AddLink(GoIdleEvent, idle);
    LinkOnArrival(toShelf, EnterToPaperSendZoneEvent, unload);
    toShelf.AddLink(GoTrashEvent, toTrash);
    unload.AddLink(select);
    select.AddLink(GoTrashEvent, toTrash);
    select.AddLink(GoIdleEvent, idle);
    select.AddLink(GoReciveZoneEvent, toShelf);
    LinkOnArrival(toTrash, EnterToTrashSendZoneEvent, trash);
    trash.AddLink(idle);
    load.AddLink(toShelf);
    return idle;
}

} // namespace Quillmont
