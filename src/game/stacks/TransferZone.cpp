/*
 * Keeps at most one routine filed for each stack. Serve files and starts it, while StopServing and
 * OnDisabled stop it and drop the entry. An entry outlives a routine that ends by itself, which
 * keeps that stack from being served again until the entry is dropped.
 */
#include "game/stacks/TransferZone.h"

namespace Quillmont {

void TransferZone::Serve(Holder& stack, Routine routine) {
    std::erase_if(_transportersMap, [](const Service& service) { return !service.stack; });
    const auto serviceOf = [this, key = Ref<Holder>(stack)] {
        return std::ranges::find(_transportersMap, key, &Service::stack);
    };
    if (!IsRunning() || serviceOf() != _transportersMap.end()) return;

    // Filed first, because the routine's first step may already send the body away or hide the zone.
    _transportersMap.push_back({stack, {}});
    const RoutineHandle started = StartRoutine(std::move(routine));
    // Looked up afresh, since the first step may have changed the list. If the entry is gone,
    // nobody else holds this handle, so the routine is stopped here.
    if (const auto service = serviceOf(); service != _transportersMap.end()) {
        service->routine = started;
    } else {
        started.Stop();
    }
}

bool TransferZone::StopServing(Holder& stack) {
    const auto service = std::ranges::find(_transportersMap, Ref<Holder>(stack), &Service::stack);
    if (service == _transportersMap.end()) return false;
    service->routine.Stop();
    _transportersMap.erase(service);
    return true;
}

bool TransferZone::ServesAnyone() const {
    // Finished routines stay filed, so entries alone do not mean work.
    return std::ranges::any_of(_transportersMap, [](const Service& service) { return service.routine.Running(); });
}

void TransferZone::OnDisabled() {
    for (const Service& service : _transportersMap) service.routine.Stop();
    _transportersMap.clear();
}

} // namespace Quillmont
