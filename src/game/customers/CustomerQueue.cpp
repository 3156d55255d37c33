/*
 * Keeps one line of customers in order of arrival and works out where each slot lies in the world.
 * A position depends on the index alone, so after a Pop the customer with index 2 has index 1 and
 * the slot that goes with it.
 */
#include "game/customers/CustomerQueue.h"

#include "game/customers/CustomerBase.h"
#include "game/kernel/Extensions.h"

namespace Quillmont {

void CustomerQueue::Push(CustomerBase& newcomer) {
    customer.emplace_back(newcomer);
}

void CustomerQueue::Pop() {
    if (!customer.empty()) customer.erase(customer.begin());
}

Vec3 CustomerQueue::GetQueuePos(int index) const {
    // Slots 1, 3, 5 and so on are shifted by the stagger; the head and the other even slots are
    // not.
    const Vec3 step =
        organizer.Get3DGridPositionAtIndex(customerSize, kZero, index) + (index % 2 == 1 ? stagger : kZero);
    const Ref<Object> frame = firstItemPosition->Parent();
    const Vec3 way = RemoveY(frame ? frame->Rotation() * towardsTail : towardsTail);
    // Too short a direction gives no usable rotation, so the grid step is then applied along the
    // world's axes.
    if (Distance(way, kZero) < 1e-4f) return GetFirstPos() + step;
    return GetFirstPos() + LookRotation(way) * step;
}

int CustomerQueue::GetCustomerIndex(const CustomerBase& wanted) const {
    const auto found = std::ranges::find(customer, &wanted, &Ref<CustomerBase>::Get);
    return found == customer.end() ? -1 : int(found - customer.begin());
}

} // namespace Quillmont
