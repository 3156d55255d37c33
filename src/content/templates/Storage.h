#pragma once

#include "content/layout/OfficeLayout.h"
#include "game/kernel/Declarations.h"

namespace Engine {
class MeshRenderer;
}

namespace Quillmont {

/// The truck's model with its turning wheels and a body that sets off zones. Gives the model.
const MeshRenderer& AddTruckBody(Object& root);
void BuildTruck(Object& root);
BoxToMoneyDelieryTable& BuildDeliveryTable(Object& root, const StationLayout& layout);
/// The racks, the delivery table and the queue of trucks, each where the layout puts it.
StorageManager& AddStorage(Object& parent, const OfficeLayout& layout);

} // namespace Quillmont
