#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// Adds the book store's light, floors, walls, shop front and street below `root`.
void BuildOffice2Scenery(Object& root);

} // namespace Quillmont
