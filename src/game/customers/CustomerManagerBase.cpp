#include "game/customers/CustomerManagerBase.h"

#include "engine/core/Random.h"
#include "game/customers/CustomerBase.h"
#include "game/kernel/OfficeModel.h"

namespace Quillmont {

void CustomerManagerBase::OnFirstFrame() {
    Log::Info("Initialized customer spawner");
    StartRoutine(Create());
}

CustomerBase& CustomerManagerBase::Instantiate() {
    auto& customer = CurrentOffice().customerFactory.Create(customerSpawnPoint->Position()).Get<CustomerBase>();
    CurrentOffice().customersList.emplace_back(customer);
    customer.Initialized(GetCashier());
    return customer;
}

void CustomerManagerBase::Destroy(CustomerBase& customer) {
    customer.Self().Destroy();
}

bool CustomerManagerBase::HasRoom() const {
    return std::ssize(CurrentOffice().customersList) < GetTotalCustomer();
}

bool CustomerManagerBase::HasCashier() {
    return !CurrentOffice().cashierList.empty();
}

Cashier& CustomerManagerBase::GetCashier() {
    return *Random::Pick(CurrentOffice().cashierList);
}

} // namespace Quillmont
