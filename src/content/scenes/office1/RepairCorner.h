#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The controller that breaks monitors, and the tables and staff that mend them.
void BuildRepairCorner(Office1Scene& scene);

} // namespace Quillmont
