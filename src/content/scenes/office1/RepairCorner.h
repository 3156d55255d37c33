#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

/// The controller that breaks monitors, and the tables and staff that mend them.
void BuildRepairCorner(OfficeScene& scene);

} // namespace Quillmont
