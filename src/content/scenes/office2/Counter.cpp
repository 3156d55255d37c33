#include "content/scenes/office2/Counter.h"

#include "content/scenes/office2/Office2Scene.h"

namespace Quillmont {

void BuildCounter(Office2Scene&) {}

} // namespace Quillmont
