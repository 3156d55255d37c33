#include "game/staff/StaffGraph.h"

#include "engine/core/TypeName.h"

namespace Quillmont {

std::string StaffGraph::CurState() const {
    const AbstractState* state = CurrentState();
    return state ? TypeName(typeid(*state)) : "";
}

void StaffGraph::NoteArrival(const Collider& volume) const {
    for (const Arrival& arrival : _arrivals) {
        if (&arrival.state == CurrentState() && arrival.walk.Targets(volume)) arrival.trigger.Execute();
    }
}

} // namespace Quillmont
