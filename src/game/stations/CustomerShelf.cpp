#include "game/stations/CustomerShelf.h"

#include "engine/core/Random.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/stacks/Holder.h"

namespace Quillmont {

void CustomerShelf::OnEnabled() {
    const auto announce = [] { Simulation::Schedule<UpdateStorageEvent>(); };
    WhileEnabled(Stock().OnPust, announce);
    WhileEnabled(Stock().OnPop, announce);
}

Object& CustomerShelf::GetPoint() {
    if (!HasCustomerPoint()) return FallbackPoint();
    Object& point = *Random::Pick(customerPointParent->Children());
    // Both parents sit where the shelf does: keeping the place in the shelf's space also holds while it springs up.
    point.SetParent(customerPointReserved, Keep::LocalPose);
    return point;
}

void CustomerShelf::SetFreeCustomerPoint(Object& point) {
    if (point.Parent() == customerPointReserved) point.SetParent(customerPointParent, Keep::LocalPose);
}

} // namespace Quillmont
