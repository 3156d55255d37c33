#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// Every zone that sells a station, a room or a helper. Bought ones rebuild as soon as they are enabled, so this comes
/// after all that their stations rely on.
void BuildUnlockZones(Office1Scene& scene);

} // namespace Quillmont
