#include "content/scenes/office2/BookCustomers.h"

#include "content/scenes/office2/Office2Scene.h"

namespace Quillmont {

void BuildBookCustomers(Office2Scene&) {}

} // namespace Quillmont
