/*
 * Drives library workers through a loop of states: wander, idle, find a book, walk to it, take it,
 * find its shelf, walk there and give it up. The brain ticks the current state, and states ask it
 * for the next one through `ChangeState`, which allows one change a frame. `CurrentTarget` on the
 * brain carries the destination from a finding state to the walk after it. Whatever the state, a
 * book in his hands pulls him over to the shelf walk. The helper component searches for desks and
 * shelves, and claims a place with the organizer so that workers do not pick the same one.
 */
#include "game/staff/LibraryWorker.h"

#include <algorithm>

#include "engine/navigation/NavAgent.h"
#include "game/bookstore/BookShelf.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/library/Office3WorkerOrganizer.h"
#include "game/office/Office3Controller.h"

namespace Quillmont {
namespace {

constexpr float kBookReach = 2.25f;
constexpr float kShelfReach = 1.75f;
// Wider than the reach that ends the walk, so small shifts do not set him walking again: at 2
// units `MoveToShelfState` still walks on, while `GiveBookState` counts him as there.
constexpr float kGiveReach = 2.15f;
constexpr float kTakeSeconds = 0.35f;
constexpr float kSearchAgainShare = 0.25f;

// Ignores height: points that differ by (3, 7, 4) are 5 apart.
float Horizontal(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

} // namespace

// The brain

void LibraryShelfBaseAiState::OnCreated() {
    brain = Self().FindInParents<LibraryWorkerBrain>();
}

LibraryShelfWorkerBrain& LibraryShelfBaseAiState::Worker() const {
    // The unchecked cast holds only as long as every brain above a state is a
    // `LibraryShelfWorkerBrain`.
    return static_cast<LibraryShelfWorkerBrain&>(*brain);
}

void LibraryWorkerBrain::OnFirstFrame() {
    HelperBase::OnFirstFrame();
    Init();
    ChangeState(WorkerAiState::Wander);
}

void LibraryWorkerBrain::Init() {
    // The movement methods call this too, so it may run ahead of the first frame and has to be
    // harmless when repeated.
    if (initialized) return;
    initialized = true;
    if (!_agent) _agent = Self().Find<NavAgent>();
    // Laid down switched off, as every member of staff is until he first walks.
    if (_agent) _agent->SetEnabled(true);
    if (!helper) helper = Self().Find<Office3WorkerHelper>();
    allStates = Self().FindAllInChildren<LibraryShelfBaseAiState>(Hidden::Include);
}

void LibraryWorkerBrain::OnUpdate() {
    if (currentState) currentState->Tick();
    // Comes after the tick, so the state has had its turn first. `FindShelf` is not exempt, which
    // also carries him on when that state's own request was dropped.
    if (_bookHolder && _bookHolder->HasBook() && currentStateName != WorkerAiState::MoveToShelf &&
        currentStateName != WorkerAiState::GiveBook)
        ChangeState(WorkerAiState::MoveToShelf);
}

void LibraryWorkerBrain::ChangeState(WorkerAiState id) {
    // A request during the cooldown is dropped, not queued, so states repeat theirs on later
    // ticks. The test must stay ahead of `Stop`: a routine stopped while it waits for the next
    // frame would leave the cooldown on for good.
    if (changeStateOnCooldown) return;
    changeStateCached.Stop();
    changeStateCached = StartRoutine(ChangeStateRoutine(id));
}

Routine LibraryWorkerBrain::ChangeStateRoutine(WorkerAiState id) {
    // `currentStateName` starts as `FindShelf` before any state was entered, so the name counts
    // only once there is a current state.
    if (currentState && id == currentStateName) co_return;
    // Looked up first: a request for a state that he lacks changes nothing.
    const auto found = std::ranges::find_if(
        allStates, [id](const Ref<LibraryShelfBaseAiState>& state) { return state && state->state == id; });
    if (found == allStates.end()) {
        Log::Problem("state not found : " + NameOf(id));
        co_return;
    }
    if (currentState) currentState->Exit();
    // Every change of state gives up the claimed place, so a claim made in `FindBook` lasts until
    // he leaves that state.
    RemovePointHandlers();
    if (debug) Log::Info("worker state " + NameOf(id));
    (*found)->Enter();
    // Set after `Enter`, with the cooldown still off, so an `Enter` must not ask for a change
    // directly; `TakeBookState` puts its request on a timer.
    currentState = *found;
    currentStateName = id;
    changeStateOnCooldown = true;
    co_await NextFrame();
    changeStateOnCooldown = false;
}

void LibraryWorkerBrain::Stay() {
    Init();
    // Making his own position the destination ends the walk while the agent stays enabled.
    if (_agent && _agent->IsEnabled()) _agent->SetDestination(Self().Position());
}

void LibraryWorkerBrain::MoveToDestination(const Vec3& point) {
    Init();
    if (_agent && _agent->IsEnabled()) _agent->SetDestination(point);
}

void LibraryWorkerBrain::MoveToRandomDestination() {
    Init();
    if (const Ref<Office3Controller> office = Office3Controller::Instance())
        MoveToDestination(office->GetRandomPositionInArea(Self().Position()));
}

bool LibraryWorkerBrain::ReachedPoint(const Vec3& point, float distance) const {
    return Horizontal(Self().Position(), point) <= distance;
}

LibraryShelfWorkerBrain* LibraryWorkerBrain::CastBrain() {
    return dynamic_cast<LibraryShelfWorkerBrain*>(this);
}

void LibraryWorkerBrain::RemovePointHandlers() {
    if (helper) helper->RemovePointHandlers();
}

void LibraryShelfWorkerBrain::Transport(BookHolder& newHolder) {
    if (!_bookHolder->HasBook()) return;
    // A holder of type `None` skips the genre test.
    const BookTypeOffice1 genre = newHolder.type;
    if (genre != BookTypeOffice1::None && !_bookHolder->HasBookWithType(genre)) return;
    // A full shelf takes nothing: the book stays in his hands.
    if (newHolder.ReachMaximumCapacity()) return;
    const Ref<BookInstance> book = _bookHolder->Pop(genre);
    if (!book) return;
    auto& start = Simulation::Schedule<BookTransportToHolderStart>();
    start.book = book;
    start.fromHolder = _bookHolder;
    start.toHolder = newHolder;
    newHolder.Push(*book);
}

// Organizer and helper

std::vector<Ref<DeskController>> Office3WorkerHelper::FindDesks() {
    const Ref<Office3Controller> office = Office3Controller::Instance();
    if (!office || !office->deskManager) return {};
    const std::vector<Ref<DeskController>> desks = office->deskManager->FindfilledDesk();
    if (desks.empty()) return {};
    float nearest = std::numeric_limits<float>::max();
    // Belongs to the list returned by this same call. On an empty result it keeps its old value,
    // so callers check for that first. Of equal distances the first wins: 6, 4, 4 gives 1.
    indexOfClosestDesk = 0;
    for (size_t i = 0; i < desks.size(); ++i) {
        const float away = Distance(Self().Position(), desks[i]->Self().Position());
        if (away < nearest) {
            nearest = away;
            indexOfClosestDesk = int(i);
        }
    }
    return desks;
}

Ref<DeskModel> Office3WorkerHelper::GetFilledDeskModel() {
    const std::vector<Ref<DeskController>> desks = FindDesks();
    if (desks.empty()) return nullptr;
    // Only the nearest desk is tried. If its place is already claimed, the result is null and
    // `FindBookState` asks again on its next tick.
    const Ref<DeskModel> place = desks[size_t(indexOfClosestDesk)]->GetFilledPlace();
    if (!place || !place->PlaceHolder) return nullptr;
    const Ref<Office3Controller> office = Office3Controller::Instance();
    if (!office || !office->office3WorkerOrganizer) return nullptr;
    Office3WorkerOrganizer& organizer = *office->office3WorkerOrganizer;
    if (organizer.IsPointBeingHandled(*place->PlaceHolder)) return nullptr;
    organizer.AddPoint(*place->PlaceHolder);
    // Remembered so that `RemovePointHandlers` can give the claim back.
    lastPointOfInterest = place->PlaceHolder;
    return place;
}

Ref<Object> Office3WorkerHelper::FindShelf(BookTypeOffice1 type, bool debug) const {
    const std::vector<Ref<BookShelf>>& shelves = Simulation::GetModel<Office2Model>().shelfList;
    if (debug && !shelves.empty() && shelves.front())
        Log::Info(fmt::format("{} shelves, the first {}", shelves.size(), shelves.front()->Self().name));
    for (const Ref<BookShelf>& shelf : shelves)
        if (shelf && shelf->_bookHolder && shelf->_bookHolder->type == type && shelf->_tableZoneSend)
            return shelf->_tableZoneSend->Self();
    return nullptr;
}

void Office3WorkerHelper::RemovePointHandlers() {
    if (!lastPointOfInterest) return;
    if (const Ref<Office3Controller> office = Office3Controller::Instance(); office && office->office3WorkerOrganizer)
        office->office3WorkerOrganizer->RemovePoint(*lastPointOfInterest);
    // Cleared so that the next change of state does not remove a point that another worker may
    // have claimed since.
    lastPointOfInterest = nullptr;
}

// States

void WanderState::ChangeState() {
    brain->ChangeState(WorkerAiState::Idle);
}

void WanderState::Enter() {
    // State objects are reused, so the timer has to start over on each entry.
    wanderTimer = 0;
    wanderDuration = Random::Range(0.34f, 1.36f);
    brain->SetAnimation(StaffMember::Pose::Walk);
    brain->MoveToRandomDestination();
}

void WanderState::Tick() {
    wanderTimer += Time::Delta();
    // The timer stays past its limit, so a dropped request is made again on the next tick.
    if (wanderTimer > wanderDuration) ChangeState();
}

void ShelfWorkerIdleState::ChangeState() {
    brain->ChangeState(WorkerAiState::FindBook);
}

void ShelfWorkerIdleState::Enter() {
    idleTimer = 0;
    idleDuration = Random::Range(1.24f, 2.4f);
    brain->Stay();
    brain->SetAnimation(StaffMember::Pose::Idle);
}

void ShelfWorkerIdleState::Tick() {
    idleTimer += Time::Delta();
    if (idleTimer > idleDuration) ChangeState();
}

void FindBookState::ChangeState() {
    brain->ChangeState(WorkerAiState::MoveToBook);
}

void FindBookState::Enter() {
    brain->SetAnimation(StaffMember::Pose::Idle);
    brain->Stay();
}

void FindBookState::Tick() {
    if (!lastFoundDesk) {
        lastFoundDesk = brain->helper ? brain->helper->GetFilledDeskModel() : nullptr;
        return;
    }
    if (!lastFoundDesk->PlaceHolder) {
        lastFoundDesk = brain->helper->GetFilledDeskModel();
        return;
    }
    // Keeps the place and waits while its book is not there yet.
    if (!lastFoundDesk->bookHolder->HasBook()) return;
    LibraryShelfWorkerBrain& worker = Worker();
    // Handed to the brain because `Exit` clears `lastFoundDesk`, and the walk that follows needs
    // both the place and its position.
    worker.TargetDeskModel = lastFoundDesk;
    worker.CurrentTarget = lastFoundDesk->PlaceHolder;
    lastFoundDesk->OfficeWorker = worker;
    ChangeState();
}

void MoveToBookState::ChangeState() {
    brain->ChangeState(WorkerAiState::TakeBook);
}

void MoveToBookState::Enter() {
    moveToBookTimer = 0;
    moveToBookDuration = 0.75f;
    brain->SetAnimation(StaffMember::Pose::Walk);
}

void MoveToBookState::Tick() {
    if (brain->CurrentTarget && brain->ReachedPoint(brain->CurrentTarget->Position(), kBookReach)) {
        // Runs only while he is within reach. After more than 0.75 seconds there he gives up and
        // wanders.
        moveToBookTimer += Time::Delta();
        if (moveToBookTimer > moveToBookDuration) brain->ChangeState(WorkerAiState::Wander);
    } else if (brain->CurrentTarget) {
        brain->MoveToDestination(brain->CurrentTarget->Position());
    }
    LibraryShelfWorkerBrain& worker = Worker();
    // Looked at on every tick, near or far: once the place is no longer reserved, or there is
    // none, he goes on to `TakeBook`.
    if (!worker.TargetDeskModel || !worker.TargetDeskModel->isReserved) ChangeState();
}

void TakeBookState::ChangeState() {
    brain->ChangeState(WorkerAiState::FindShelf);
}

void TakeBookState::Enter() {
    brain->_bookHolder->cantPush = false;
    brain->SetAnimation(StaffMember::Pose::Collect);
    // This state has no `Tick`, so the timer makes its only request. If he holds a book sooner,
    // the brain's own check can move him on first.
    After(kTakeSeconds, [this] { ChangeState(); });
}

void FindShelfState::ChangeState() {
    brain->ChangeState(WorkerAiState::MoveToShelf);
}

void FindShelfState::Enter() {
    brain->SetAnimation(StaffMember::Pose::Idle);
    brain->Stay();
}

void FindShelfState::Tick() {
    // Nothing was taken after all, so he starts over from idle.
    if (!brain->_bookHolder->HasBook()) {
        brain->ChangeState(WorkerAiState::Idle);
        return;
    }
    // The search is done and only the change is outstanding; the brain's check for a held book
    // makes it.
    if (relatedShelf) return;
    const Ref<BookInstance> top = brain->_bookHolder->Top();
    relatedShelf = brain->helper ? brain->helper->FindShelf(top->type, brain->debug) : nullptr;
    // Null when no shelf takes the top book's genre. The shelf walk then sends him straight back
    // here, and the search repeats until one turns up.
    brain->CurrentTarget = relatedShelf;
    ChangeState();
}

void MoveToShelfState::ChangeState() {
    brain->ChangeState(WorkerAiState::GiveBook);
}

void MoveToShelfState::Enter() {
    brain->SetAnimation(StaffMember::Pose::WalkWithPaper);
}

void MoveToShelfState::Tick() {
    if (!brain->CurrentTarget) {
        brain->ChangeState(WorkerAiState::FindShelf);
        return;
    }
    if (brain->ReachedPoint(brain->CurrentTarget->Position(), kShelfReach))
        ChangeState();
    else
        brain->MoveToDestination(brain->CurrentTarget->Position());
}

void GiveBookState::ChangeState() {
    brain->ChangeState(WorkerAiState::Wander);
}

void GiveBookState::Enter() {
    giveBookTimer = 0;
    giveBookDuration = 1;
    brain->_bookHolder->cantPush = false;
    brain->SetAnimation(StaffMember::Pose::Collect);
}

void GiveBookState::Tick() {
    if (!brain->CurrentTarget) {
        brain->ChangeState(WorkerAiState::FindShelf);
        return;
    }
    if (!brain->ReachedPoint(brain->CurrentTarget->Position(), kGiveReach)) {
        brain->MoveToDestination(brain->CurrentTarget->Position());
        return;
    }
    // Nothing in this state moves the book; it only watches for his hands to become empty.
    if (!brain->_bookHolder->HasBook()) {
        ChangeState();
        return;
    }
    giveBookTimer += Time::Delta();
    // Still holding a book after a second, he draws: 0.6 searches again by the top book, 0.1
    // wanders. The brain soon cuts that wandering short and sends him back to the same target.
    if (giveBookTimer > giveBookDuration)
        brain->ChangeState(Random::Value() > kSearchAgainShare ? WorkerAiState::FindShelf : WorkerAiState::Wander);
}

} // namespace Quillmont
