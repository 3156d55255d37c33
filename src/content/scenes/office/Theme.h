#pragma once

#include <string_view>

#include "game/Quillmont.h"

namespace Quillmont {

/// Tints the floors and walls of the office's scenery by the chosen colour variant, and lays the ground texture on
/// the floor of the room named `groundRoom`.
void AddTheme(Object& scenery, std::string_view groundRoom);

} // namespace Quillmont
