#pragma once

#include "content/scenes/office1/Office1Scene.h"
#include "content/templates/Cameras.h"

namespace Quillmont {

/// The manager's room, the doors and blockers, the rings that open the upgrade windows, the VIP's ring and the cat.
void BuildRooms(Office1Scene& scene);

} // namespace Quillmont
