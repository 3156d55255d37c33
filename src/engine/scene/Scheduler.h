#pragma once

#include <deque>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Component;

/// A started routine. States are recycled; `life` tells one use from the next.
struct RoutineState {
    Lifetime life;
    Routine routine;
    Routine::Frame resumeAt; ///< The innermost coroutine, which is the one that waits.
    Component* host = nullptr;
    RoutineState* previous = nullptr; ///< Among the host's routines.
    RoutineState* next = nullptr;
    bool (*test)(void*) = nullptr;
    void* condition = nullptr;
    bool stepping = false;
};

/// Resumes routines when their wait is over, in the order in which they began to wait. A sleeping routine costs
/// nothing.
class Scheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineState& state);
    void StopAll(Component& host);
    void Suspend(Routine::Frame frame, Wait wait);
    void Run(Phase phase);

    size_t Count() const { return _states.size() - _free.size(); }

private:
    struct Waiter {
        RoutineState* state;
        Ticket life;
        uint64_t order;
        int64_t frame;
        double due;
    };
    using Waiters = std::vector<Waiter>;

    static bool DueLater(const Waiter& a, const Waiter& b);
    void Step(RoutineState& state);
    void Recycle(RoutineState& state);
    void TakeDue(Waiters& heap, double now);
    void ResumeTimed();
    void ResumeAll(Waiters& waiters);
    void ResumeDue();

    std::deque<RoutineState> _states;
    std::vector<RoutineState*> _free;
    Waiters _nextFrame, _endOfFrame, _fixedStep;
    Waiters _gameTimers, _realTimers; ///< Heaps, earliest on top.
    Waiters _due;
    uint64_t _waits = 0;
};

} // namespace Engine
