// The library's workers, who take read books from the reading places back to the shelves of their genre.
#pragma once

#include <vector>

#include "game/library/Desks.h"
#include "game/staff/BookCarrier.h"
#include "packages/utility/NamedEnum.h"

namespace Quillmont {

NAMED_ENUM(WorkerAiState, FindShelf, FindBook, Idle, Wander, MoveToBook, MoveToShelf, TakeBook, GiveBook)

class LibraryWorkerBrain;
class LibraryShelfWorkerBrain;
class Office3WorkerHelper;

/// One of a worker's states, on an object under him.
class LibraryShelfBaseAiState : public Component {
public:
    explicit LibraryShelfBaseAiState(WorkerAiState id) : state(id) {}

    /// Asks for the state that follows this one.
    virtual void ChangeState() = 0;
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Tick() {}

    Ref<LibraryWorkerBrain> brain;
    WorkerAiState state;

protected:
    void OnCreated() override;
    LibraryShelfWorkerBrain& Worker() const;
};

/// Drives a worker: one state at a time, at most one change a frame.
class LibraryWorkerBrain : public BookCarrier<HelperBase> {
public:
    void Init();
    void ChangeState(WorkerAiState id);
    void Stay();
    void MoveToDestination(const Vec3& point);
    void MoveToRandomDestination();
    bool ReachedPoint(const Vec3& point, float distance) const;
    LibraryShelfWorkerBrain* CastBrain();
    void RemovePointHandlers();
    BookCarrierKind CarrierKind() const override { return BookCarrierKind::Worker; }

    bool debug = false;
    Ref<Object> CurrentTarget;
    bool initialized = false;
    bool changeStateOnCooldown = false;
    WorkerAiState currentStateName = WorkerAiState::FindShelf;
    Ref<LibraryShelfBaseAiState> currentState;
    std::vector<Ref<LibraryShelfBaseAiState>> allStates;
    RoutineHandle changeStateCached;
    Ref<Office3WorkerHelper> helper;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine ChangeStateRoutine(WorkerAiState id);
};

/// The only kind of library worker: fetches read books from the reading places.
class LibraryShelfWorkerBrain final : public LibraryWorkerBrain {
public:
    /// Gives one book of the target's genre; nothing when it holds none or the shelf is full.
    void Transport(BookHolder& newHolder) override;

    Ref<DeskModel> TargetDeskModel; ///< The place he fetches from.
};

/// Finds a worker's next reading place and the shelf for his book.
class Office3WorkerHelper final : public Component {
public:
    Ref<DeskModel> GetFilledDeskModel();
    std::vector<Ref<DeskController>> FindDesks();
    /// The send zone of the first shelf of the genre in the library's list.
    Ref<Object> FindShelf(BookTypeOffice1 type, bool debug) const;
    void RemovePointHandlers();

    int indexOfClosestDesk = -1;
    Ref<Object> lastPointOfInterest;
};

class FindShelfState final : public LibraryShelfBaseAiState {
public:
    FindShelfState() : LibraryShelfBaseAiState(WorkerAiState::FindShelf) {}
    void ChangeState() override;
    void Enter() override;
    void Exit() override { relatedShelf = nullptr; }
    void Tick() override;

    Ref<Object> relatedShelf;
};

class FindBookState final : public LibraryShelfBaseAiState {
public:
    FindBookState() : LibraryShelfBaseAiState(WorkerAiState::FindBook) {}
    void ChangeState() override;
    void Enter() override;
    void Exit() override { lastFoundDesk = nullptr; }
    void Tick() override;

    Ref<DeskModel> lastFoundDesk;
};

class ShelfWorkerIdleState final : public LibraryShelfBaseAiState {
public:
    ShelfWorkerIdleState() : LibraryShelfBaseAiState(WorkerAiState::Idle) {}
    void ChangeState() override;
    void Enter() override;
    void Tick() override;

    float idleTimer = 0, idleDuration = 0;
};

class WanderState final : public LibraryShelfBaseAiState {
public:
    WanderState() : LibraryShelfBaseAiState(WorkerAiState::Wander) {}
    void ChangeState() override;
    void Enter() override;
    void Tick() override;

    float wanderTimer = 0, wanderDuration = 0;
};

class MoveToBookState final : public LibraryShelfBaseAiState {
public:
    MoveToBookState() : LibraryShelfBaseAiState(WorkerAiState::MoveToBook) {}
    void ChangeState() override;
    void Enter() override;
    void Tick() override;

    float moveToBookTimer = 0, moveToBookDuration = 0.75f;
};

class MoveToShelfState final : public LibraryShelfBaseAiState {
public:
    MoveToShelfState() : LibraryShelfBaseAiState(WorkerAiState::MoveToShelf) {}
    void ChangeState() override;
    void Enter() override;
    void Tick() override;
};

class TakeBookState final : public LibraryShelfBaseAiState {
public:
    TakeBookState() : LibraryShelfBaseAiState(WorkerAiState::TakeBook) {}
    void ChangeState() override;
    void Enter() override;
};

class GiveBookState final : public LibraryShelfBaseAiState {
public:
    GiveBookState() : LibraryShelfBaseAiState(WorkerAiState::GiveBook) {}
    void ChangeState() override;
    void Enter() override;
    void Tick() override;

    float giveBookTimer = 0, giveBookDuration = 1;
};

} // namespace Quillmont
