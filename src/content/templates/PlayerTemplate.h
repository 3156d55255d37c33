#pragma once

#include "game/kernel/OfficeModel.h"

namespace Quillmont {

/// Adds the manager at `spawn`, with the joystick that steers him and the camera that follows him, and enters them in
/// the office's record. `spawn` is at the height of the lowest floor.
void AddPlayer(Object& root, const Vec3& spawn, OfficeModel& office);

} // namespace Quillmont
