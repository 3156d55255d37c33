#include "content/scenes/office3/LibraryReaders.h"

#include "content/scenes/office3/Office3Scene.h"
#include "content/templates/Customers.h"
#include "game/customers/LibraryCustomer.h"

namespace Quillmont {

void BuildReaders(Office3Scene& scene) {
    Object& root = scene.root.AddChild("customers");
    // The spawner's cashier is fixed, so each cashier has its own; both count against the library's one limit.
    auto& first = root.AddChild("toCashier1").Add<CustomerManagerOffice3>();
    SetUpCustomers(scene, first, BuildLibraryReader, "LibraryReaderSkins", "data/offices/Office3Customers.json");
    auto& second = root.AddChild("toCashier2").Add<CustomerManagerOffice3>();
    second.cashierIndex = 1;
    second.customerSpawnPoint = second.Self().AddChild("in", scene.layout.Point("customerSpawn"));
    second.customerExitPoint = second.Self().AddChild("out", scene.layout.Point("customerExit"));
}

} // namespace Quillmont
