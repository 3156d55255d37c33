/*
 * Takes books from the parked truck to storages that have room for them, and to the trash when
 * none will take what he holds. After loading and after each unloading he passes through one
 * deciding state, which looks at his load and the storages afresh. The walks choose a stop, and
 * the transfers work with the truck or storage selected in the graph. That state is also where he
 * waits, with empty hands, while the storages are full.
 */
#include "game/staff/TruckToStorageHelper.h"

#include "engine/navigation/NavAgent.h"

namespace Quillmont {
namespace {

using Helper = TruckToStorageHelper;
// The loading and the trash round are the ones that every book carrier of the store walks.
using TruckToStorageHelper_RecieveBookState = BookLoadState<Helper>;
using TruckToStorageHelper_MoveToTrashZoneState = BookTrashWalkState<Helper>;
using TruckToStorageHelper_SendTrashState = BookTrashDropState<Helper>;

class TruckToStorageHelper_IdleState final : public BookIdleState<Helper> {
public:
    using BookIdleState::BookIdleState;

private:
    bool HasWork(const BookRounds& rounds) const override {
        // Room in some storage is enough to set out, whatever its genre. Whether it suits the
        // books is settled only after loading.
        return !rounds.storages.empty() && rounds.truck && rounds.truckParked && !AllFull(rounds.storages);
    }
};

class TruckToStorageHelper_MoveToReciveBookZoneState final : public BookStopWalkState<Helper> {
public:
    // The base gets its stop through the helper's graph, so the helper must know his graph before
    // the states are added.
    explicit TruckToStorageHelper_MoveToReciveBookZoneState(Helper& helper)
        : BookStopWalkState(helper, helper.stateMachine->selectedTruck, &BookStop::send, Pose::Walk) {}

private:
    std::optional<BookStop> Choose(const BookRounds& rounds) const override { return rounds.truck; }
};

class TruckToStorageHelper_SelectNextState final : public BookDecisionState<Helper> {
public:
    using BookDecisionState::BookDecisionState;

    Routine Execute() override {
        // Puts a frame between decisions, so that a walk that gives up at once and this state
        // cannot chase each other within a single frame.
        co_await NextFrame();
        const TruckToStorageHelper_StateMachine& graph = *_helper.stateMachine;
        const BookHolder& load = *_helper._bookHolder;
        if (load.HasBook()) {
            const BookRounds rounds = _helper.Rounds();
            // Room alone is not enough: if he holds only one genre and its storage is full while
            // another has space, the first test passes, the second fails, and the books go to the
            // trash.
            if (!AllFull(rounds.storages) && StorageTakingFrom(rounds, load)) {
                graph.RestartMoveToSend();
            } else {
                graph.MoveToTrash();
            }
            co_return;
        }
        while (AllFull(_helper.Rounds().storages)) co_await Seconds(kStaffPauseSeconds);
        // Reached with empty hands, once the wait above has found room in a storage. The rounds
        // are read anew at each check, so room made in the meantime is noticed.
        graph.GoIdle();
    }
};

/// To the first storage that has room for one of his books. Should none have by now, he chooses again.
class TruckToStorageHelper_MoveToSendBookZoneState final : public BookStopWalkState<Helper> {
public:
    explicit TruckToStorageHelper_MoveToSendBookZoneState(Helper& helper)
        : BookStopWalkState(helper, helper.stateMachine->selectedStorage, &BookStop::receive, Pose::WalkWithPaper) {}

private:
    std::optional<BookStop> Choose(const BookRounds& rounds) const override {
        const auto storage = StorageTakingFrom(rounds, *_helper._bookHolder);
        // The result is an index that may be absent. The test is for its presence, so index 0
        // counts as a find.
        return storage ? std::optional(rounds.storages[*storage]) : std::nullopt;
    }
    // The storage can fill up between the decision and this walk, and the deciding state then
    // weighs the load again, trash included.
    void GiveUp() const override { _helper.stateMachine->SelectAgain(); }
};

/// Unloads his books of the storage's genre, until he has none left or the storage is full.
class TruckToStorageHelper_SendBookState final : public TransferState<Helper> {
public:
    using TransferState::TransferState;

    Routine Execute() override {
        const BookHolder& storage = *_helper.stateMachine->selectedStorage;
        const BookHolder& load = *_helper._bookHolder;
        // With two books of the genre and one of another, and room for one, he stops after the
        // first. The other two go back to the deciding state, which finds them a storage or the
        // trash.
        co_await Until([&] { return storage.Room() <= 0 || !load.HasBookWithType(storage.type); });
    }
};

} // namespace

AbstractState& TruckToStorageHelper_StateMachine::ConfigureStateMachine() {
    auto& idle = AddState<TruckToStorageHelper_IdleState>(*_helper);
    auto& toTruck = AddState<TruckToStorageHelper_MoveToReciveBookZoneState>(*_helper);
    auto& load = AddState<TruckToStorageHelper_RecieveBookState>(*_helper, selectedTruck);
    auto& select = AddState<TruckToStorageHelper_SelectNextState>(*_helper);
    auto& toStorage = AddState<TruckToStorageHelper_MoveToSendBookZoneState>(*_helper);
    auto& unload = AddState<TruckToStorageHelper_SendBookState>(*_helper);
    auto& toTrash = AddState<TruckToStorageHelper_MoveToTrashZoneState>(*_helper);
    auto& trash = AddState<TruckToStorageHelper_SendTrashState>(*_helper);

    idle.AddLink(toTruck);
    LinkOnArrival(toTruck, EnterToPaperReciveZoneEvent, load);
    LinkOnArrival(toStorage, EnterToPaperSendZoneEvent, unload);
    // The way out when the walk finds no storage to go to; without it only an arrival would end
    // this state.
    toStorage.AddLink(SelectAgainEvent, select);
    load.AddLink(select);
    // Back to the deciding state and not to idle, since he may still hold books of other genres.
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
