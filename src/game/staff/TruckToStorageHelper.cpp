#include "game/staff/TruckToStorageHelper.h"

#include "engine/navigation/NavAgent.h"

namespace Quillmont {
namespace {

using Helper = TruckToStorageHelper;

class TruckIdleState final : public BookIdleState<Helper> {
public:
    using BookIdleState::BookIdleState;

private:
    bool HasWork(const BookRounds& rounds) const override {
        return !rounds.storages.empty() && rounds.truck && rounds.truckParked && !AllFull(rounds.storages);
    }
};

class MoveToTruckState final : public BookStopWalkState<Helper> {
public:
    explicit MoveToTruckState(Helper& helper)
        : BookStopWalkState(helper, helper.stateMachine->selectedTruck, &BookStop::send, Pose::Walk) {}

private:
    std::optional<BookStop> Choose(const BookRounds& rounds) const override { return rounds.truck; }
};

class SelectNextState final : public BookDecisionState<Helper> {
public:
    using BookDecisionState::BookDecisionState;

    Routine Execute() override {
        co_await NextFrame();
        const TruckToStorageHelperStateMachine& graph = *_helper.stateMachine;
        const BookHolder& load = *_helper._bookHolder;
        if (load.HasBook()) {
            const BookRounds rounds = _helper.Rounds();
            if (!AllFull(rounds.storages) && StorageTakingFrom(rounds, load)) {
                graph.RestartMoveToSend();
            } else {
                graph.MoveToTrash();
            }
            co_return;
        }
        while (AllFull(_helper.Rounds().storages)) co_await Seconds(kStaffPauseSeconds);
        graph.GoIdle();
    }
};

/// To the first storage that has room for one of his books. Should none have by now, he chooses again.
class MoveToStorageState final : public BookStopWalkState<Helper> {
public:
    explicit MoveToStorageState(Helper& helper)
        : BookStopWalkState(helper, helper.stateMachine->selectedStorage, &BookStop::receive, Pose::WalkWithPaper) {}

private:
    std::optional<BookStop> Choose(const BookRounds& rounds) const override {
        const auto storage = StorageTakingFrom(rounds, *_helper._bookHolder);
        return storage ? std::optional(rounds.storages[*storage]) : std::nullopt;
    }
    void GiveUp() const override { _helper.stateMachine->SelectAgain(); }
};

/// Unloads his books of the storage's genre, until he has none left or the storage is full.
class UnloadState final : public TransferState<Helper> {
public:
    using TransferState::TransferState;

    Routine Execute() override {
        const BookHolder& storage = *_helper.stateMachine->selectedStorage;
        const BookHolder& load = *_helper._bookHolder;
        co_await Until([&] { return storage.Room() <= 0 || !load.HasBookWithType(storage.type); });
    }
};

} // namespace

AbstractState& TruckToStorageHelperStateMachine::ConfigureStateMachine() {
    auto& idle = AddState<TruckIdleState>(*_helper);
    auto& toTruck = AddState<MoveToTruckState>(*_helper);
    auto& load = AddState<BookLoadState<Helper>>(*_helper, selectedTruck);
    auto& select = AddState<SelectNextState>(*_helper);
    auto& toStorage = AddState<MoveToStorageState>(*_helper);
    auto& unload = AddState<UnloadState>(*_helper);
    auto& toTrash = AddState<BookTrashWalkState<Helper>>(*_helper);
    auto& trash = AddState<BookTrashDropState<Helper>>(*_helper);

    idle.AddLink(toTruck);
    LinkOnArrival(toTruck, EnterToPaperReciveZoneEvent, load);
    LinkOnArrival(toStorage, EnterToPaperSendZoneEvent, unload);
    toStorage.AddLink(SelectAgainEvent, select);
    load.AddLink(select);
    unload.AddLink(select);
    select.AddLink(RestartMoveToSendEvent, toStorage);
    select.AddLink(IdleEvent, idle);
    select.AddLink(MoveToTrashEvent, toTrash);
    LinkOnArrival(toTrash, EnterToTrashSendZoneEvent, trash);
    toTrash.AddLink(IdleEvent, idle);
    trash.AddLink(idle);
    return idle;
}

} // namespace Quillmont
