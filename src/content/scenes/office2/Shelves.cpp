#include "content/scenes/office2/Shelves.h"

#include "content/scenes/office2/Office2Scene.h"

namespace Quillmont {

void BuildShelves(Office2Scene&) {}

} // namespace Quillmont
