#pragma once

#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"

namespace Quillmont {

/// Adds the book store's light, floors, walls, shop front and street below `root`.
void BuildOffice2Scenery(Object& root);

/// The name board of a genre's area that stands away from the walls, at its level sign `sign` in the area's space,
/// facing as the area's `areaTurn` does not; nothing for an area whose name hangs on the wall.
void AddAreaName(Object& area, BookTypeOffice1 genre, const Vec3& sign, const Quat& areaTurn);

} // namespace Quillmont
