#include "game/customers/CustomerQueue.h"

#include "game/customers/CustomerBase.h"

namespace Quillmont {

void CustomerQueue::Push(CustomerBase& newcomer) {
    customer.emplace_back(newcomer);
}

void CustomerQueue::Pop() {
    if (!customer.empty()) customer.erase(customer.begin());
}

int CustomerQueue::GetCustomerIndex(const CustomerBase& wanted) const {
    const auto found = std::ranges::find(customer, &wanted, &Ref<CustomerBase>::Get);
    return found == customer.end() ? -1 : int(found - customer.begin());
}

} // namespace Quillmont
