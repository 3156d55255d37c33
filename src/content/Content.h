#pragma once

#include <string_view>

#include "game/Quillmont.h"

namespace Quillmont {

/// Makes every scene and template known to the current runtime.
void RegisterContent();

/// Loads the first scene. Naming one skips the intro and the loading screen, but not the services that they start.
void StartGame(std::string_view scene);

} // namespace Quillmont
