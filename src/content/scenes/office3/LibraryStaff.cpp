#include "content/scenes/office3/LibraryStaff.h"

#include "content/scenes/office3/Office3Scene.h"

namespace Quillmont {

void BuildLibraryStaff(Office3Scene& /*scene*/) {}

} // namespace Quillmont
