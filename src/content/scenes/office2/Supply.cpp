#include "content/scenes/office2/Supply.h"

#include "content/scenes/office2/Office2Scene.h"

namespace Quillmont {

void BuildSupply(Office2Scene&) {}

} // namespace Quillmont
