/*
 * Starts the spawn loop on the first frame and gives derived spawners the steps for it: a customer
 * is created at the spawn point, listed in the office and given a random cashier. Pace and
 * conditions lie in the derived Create, which has to see HasCashier hold before it calls
 * Instantiate, as that picks from the cashier list.
 */
#include "game/customers/CustomerManagerBase.h"

#include "engine/core/Random.h"
#include "game/bookstore/BookShelf.h"
#include "game/customers/CustomerBase.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"

namespace Quillmont {

void CustomerManagerBase::OnFirstFrame() {
    Log::Info("Initialized customer spawner");
    StartRoutine(Create());
}

void CustomerManagerBase::AddToShelfList(BookShelf& shelf) {
    std::vector<Ref<BookShelf>>& shelves = Simulation::GetModel<Office2Model>().shelfList;
    if (std::ranges::find(shelves, Ref<BookShelf>(shelf)) == shelves.end()) shelves.emplace_back(shelf);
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

// The limit itself counts as full: with a limit of 8, seven customers leave room for one more and
// eight leave none.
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
