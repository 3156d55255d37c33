/*
 * Sets up the book store's customer manager on its own object, with BuildBookCustomer as template
 * and the store's own skins and data.
 */
#include "content/scenes/office2/BookCustomers.h"

#include "content/scenes/office2/Office2Scene.h"
#include "content/templates/Customers.h"
#include "game/customers/CustomerOffice2.h"

namespace Quillmont {

void BuildBookCustomers(Office2Scene& scene) {
    SetUpCustomers(scene, scene.root.AddChild("customers").Add<CustomerManagerOffice2>(), BuildBookCustomer,
                   "BookCustomerSkins", "data/offices/Office2Customers.json");
}

} // namespace Quillmont
