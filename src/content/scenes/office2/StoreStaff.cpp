#include "content/scenes/office2/StoreStaff.h"

#include "content/scenes/office2/Office2Scene.h"

namespace Quillmont {

void BuildStoreStaff(Office2Scene&) {}

} // namespace Quillmont
