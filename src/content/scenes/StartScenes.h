#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// The intro and the loading screen, which must be the first two scenes, and the window that loads the others.
void RegisterStartScenes();

} // namespace Quillmont
