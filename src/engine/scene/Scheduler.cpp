/*
 * Runs started coroutines on their host components. Start takes a recycled state, links it into
 * the host's list and runs the first step at once; each wait then comes back through Suspend,
 * which files a Waiter in the queue for its kind. Run empties the queues that belong to a phase
 * into _due and steps what is still alive. Stopping leaves old waiters in place: renewing the
 * state's life makes their tickets stale, and they are dropped when their turn comes.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

Scheduler& TheScheduler() {
    return Runtime::Get<World>().scheduler;
}

} // namespace

void RoutineHandle::Stop() const {
    // The state may already serve another routine, so it is touched only while the ticket is
    // alive.
    if (Running()) TheScheduler().Stop(*_state);
}

void Wait::await_suspend(Routine::Frame frame) const {
    TheScheduler().Suspend(frame, *this);
}

// The condition lives in the waiting coroutine's frame, so the pointer holds as long as the
// coroutine is suspended there.
void WaitUntil(Routine::Frame frame, bool (*test)(void*), void* condition) {
    RoutineState& state = *frame.promise().state;
    state.test = test;
    state.condition = condition;
    TheScheduler().Suspend(frame, NextFrame());
}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
    if (!routine._frame || !host.Self().IsActiveInHierarchy()) return {};
    // A deque keeps its elements in place as it grows at the end, so pointers to states stay
    // valid.
    if (_free.empty()) _free.push_back(&_states.emplace_back());
    RoutineState& state = *_free.back();
    _free.pop_back();

    state.routine = std::move(routine);
    state.resumeAt = state.routine._frame;
    state.resumeAt.promise().state = &state;
    state.host = &host;
    state.previous = nullptr;
    state.next = std::exchange(host._routines, &state);
    if (state.next) state.next->previous = &state;

    // Taken before the first step, which may already end the routine; the handle then correctly
    // reads as not running.
    const RoutineHandle handle(state, state.life.Watch());
    Step(state);
    return handle;
}

void Scheduler::Stop(RoutineState& state) {
    (state.previous ? state.previous->next : state.host->_routines) = state.next;
    if (state.next) state.next->previous = state.previous;
    state.host = nullptr;
    state.life.Renew();
    // A coroutine must not be destroyed while it runs. When it stops itself, Step recycles the
    // state afterwards.
    if (!state.stepping) Recycle(state);
}

void Scheduler::StopAll(Component& host) {
    while (host._routines) Stop(*host._routines);
}

void Scheduler::Recycle(RoutineState& state) {
    // Move assignment swaps, so the temporary takes the old frame and destroys it, along with
    // nested routines held in it.
    state.routine = {};
    state.test = nullptr;
    _free.push_back(&state);
}

// The standard heap functions put the greatest on top; reversing the comparison puts the earliest
// there, so 2 comes before 5.
bool Scheduler::DueLater(const Waiter& a, const Waiter& b) {
    return a.due > b.due;
}

void Scheduler::Suspend(Routine::Frame frame, Wait wait) {
    RoutineState& state = *frame.promise().state;
    // Stopped during its own step: nothing is queued.
    if (!state.host) return;
    state.resumeAt = frame;
    Waiter waiter{&state, state.life.Watch(), ++_waits, Time::FrameCount(), 0};
    const auto sleep = [&](Waiters& heap, double now) {
        // Written as a negation so that NaN, like zero or less, waits one frame and never enters
        // the heap.
        if (!(wait.seconds > 0)) return _nextFrame.push_back(waiter);
        waiter.due = now + wait.seconds;
        heap.push_back(waiter);
        std::push_heap(heap.begin(), heap.end(), DueLater);
    };
    switch (wait.kind) {
        case Wait::Kind::Frame: return _nextFrame.push_back(waiter);
        case Wait::Kind::EndOfFrame: return _endOfFrame.push_back(waiter);
        case Wait::Kind::FixedStep: return _fixedStep.push_back(waiter);
        case Wait::Kind::Seconds: return sleep(_gameTimers, Time::Now());
        case Wait::Kind::RealSeconds: return sleep(_realTimers, Time::RealNow());
    }
}

void Scheduler::Step(RoutineState& state) {
    const Routine::Frame root = state.routine._frame;
    bool ended = false;
    state.stepping = true;
    try {
        if (state.test && !state.test(state.condition)) {
            Suspend(state.resumeAt, NextFrame());
        } else if (state.host) {
            // Cleared before resuming, because the coroutine may set its next test during the
            // call.
            state.test = nullptr;
            state.resumeAt.resume();
            // Only the outermost coroutine counts. A nested one that finishes hands control to its
            // caller within the same resume, and its error is rethrown there.
            ended = root.done();
            if (root.promise().error) std::rethrow_exception(root.promise().error);
        }
    } catch (const std::exception& error) {
        ended = true;
        Errors::Report(state.host ? state.host->Describe() + ": " + error.what() : error.what());
    }
    state.stepping = false;
    if (!state.host) return Recycle(state);
    if (ended) Stop(state);
}

void Scheduler::Run(Phase phase) {
    if (phase == Phase::Routines) ResumeTimed();
    if (phase == Phase::AfterPhysics) ResumeAll(_fixedStep);
    if (phase == Phase::EndOfFrame) ResumeAll(_endOfFrame);
}

void Scheduler::TakeDue(Waiters& heap, double now) {
    while (!heap.empty() && heap.front().due <= now + Time::kTolerance) {
        std::pop_heap(heap.begin(), heap.end(), DueLater);
        _nextFrame.push_back(heap.back());
        heap.pop_back();
    }
}

void Scheduler::ResumeTimed() {
    TakeDue(_gameTimers, Time::Now());
    TakeDue(_realTimers, Time::RealNow());
    // A wait that began earlier in this same frame goes on into the next.
    std::erase_if(_nextFrame, [this, frame = Time::FrameCount()](const Waiter& waiter) {
        // Timers moved over by TakeDue keep the frame in which they began, so they pass this test
        // from the following frame on.
        if (waiter.frame < frame) _due.push_back(waiter);
        return waiter.frame < frame;
    });
    // Due timers were appended behind the frame waits; sorting restores the order of waiting, so
    // wait 3 resumes before wait 7.
    std::ranges::sort(_due, {}, &Waiter::order);
    ResumeDue();
}

// The queue is emptied before resuming, so a routine that waits for the same phase again runs at
// its next turn, not in this pass.
void Scheduler::ResumeAll(Waiters& waiters) {
    _due.assign(waiters.begin(), waiters.end());
    waiters.clear();
    ResumeDue();
}

void Scheduler::ResumeDue() {
    for (const Waiter& waiter : _due) {
        // Checked just before each step, since an earlier routine in this pass may have stopped
        // this one.
        if (waiter.life.Alive()) Step(*waiter.state);
    }
    _due.clear();
}

} // namespace Engine
