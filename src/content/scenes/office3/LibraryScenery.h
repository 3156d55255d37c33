#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// The library's hall and restoration room, their walls and furniture, the pavement and the street.
void BuildLibraryScenery(Object& root);

} // namespace Quillmont
