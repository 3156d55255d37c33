/*
 * Keeps pending messages in one shared heap ordered by due game time. A message leaves the heap
 * before it runs, so its handlers can schedule others while the loop goes on.
 */
#include "packages/events/Simulation.h"

#include "engine/core/Time.h"
#include "packages/events/HeapQueue.h"

namespace Corvex {
namespace {

struct Pending {
    double tick; ///< The game time at which it is due.
    Simulation::AnyEvent* message;

    bool operator<(const Pending& other) const { return tick < other.tick; }
};

HeapQueue<Pending>& EventQueue() {
    return Runtime::Get<HeapQueue<Pending>>();
}

} // namespace

void Simulation::Enqueue(AnyEvent& message, float delay) {
    EventQueue().Push({Time::Now() + delay, &message});
}

int Simulation::Tick() {
    // Read once; the tolerance lets a message due right now run in this call.
    const double now = Time::Now() + Time::kTolerance;
    HeapQueue<Pending>& queue = EventQueue();
    while (!queue.IsEmpty() && queue.Peek().tick <= now) queue.Pop().message->ExecuteEvent();
    return queue.Count();
}

void Simulation::Clear() {
    EventQueue().Clear();
}

} // namespace Corvex
