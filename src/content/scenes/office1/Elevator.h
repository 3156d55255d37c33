#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The way to the next office: the elevator, which offers the zone that sells its use, with its guard, and the floor
/// zone that leads to the next office on the map, hidden until its mission.
void BuildElevator(Office1Scene& scene);

} // namespace Quillmont
