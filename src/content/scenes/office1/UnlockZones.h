#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// Every zone that sells a station, a room or a helper. Bought ones rebuild as soon as they are enabled, so this comes
/// after all that their stations rely on.
void BuildUnlockZones(Office1Scene& scene);
/// The object at the centre of that item's zone, to hide and reveal it by. Its child, which a purchase hides, must be
/// left alone: showing that again would build the station twice.
Object& ZoneWrapper(const Office1Scene& scene, std::string_view itemId);

} // namespace Quillmont
