// What stands in doorways.
#pragma once

#include "content/layout/OfficeLayout.h"
#include "engine/scene/Object.h"

namespace Quillmont {

/// Shuts the opening with `model` until that item is owned, and sinks into the floor when it is bought.
void AddBlocker(Object& parent, const std::string& itemId, const DoorLayout& opening, std::string_view model);
/// Two leaves that swing open for the player. They stop nobody.
void AddSwingDoor(Object& parent, const DoorLayout& opening);

} // namespace Quillmont
