/*
 * Turns a body's contacts with zones into events that end its current walk, and supplies two of
 * the waits for transfer states.
 */
#include "game/staff/StaffGraph.h"

#include "engine/core/TypeName.h"
#include "game/stacks/Holder.h"

namespace Quillmont {

Routine AwaitEmpty(Ref<Holder> load) {
    co_await Until([&] { return load->IsEmpty(); });
}

Routine LoadBoxes(Ref<Holder> desk, Ref<Holder> load) {
    co_await Until([&] { return desk->IsEmpty() || load->Room() <= 0; });
    co_await Seconds(kStaffPauseSeconds);
}

std::string StaffGraph::CurState() const {
    const AbstractState* state = CurrentState();
    return state ? TypeName(typeid(*state)) : "";
}

void StaffGraph::NoteArrival(const Collider& volume) const {
    for (const Arrival& arrival : _arrivals) {
        if (&arrival.state != CurrentState() || !arrival.walk.Targets(volume)) continue;
        // A refusal means that he is walking on to a freer spot, and a later contact asks again.
        if (Self().Get<StaffMember>().TakePlaceIn(volume)) arrival.trigger.Execute();
    }
}

} // namespace Quillmont
