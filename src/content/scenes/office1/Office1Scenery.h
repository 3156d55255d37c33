#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// Adds the first office's light, floors, walls, furniture and surroundings below `root`.
void BuildOffice1Scenery(Object& root);

} // namespace Quillmont
