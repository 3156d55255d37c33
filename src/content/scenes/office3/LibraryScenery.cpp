#include "content/scenes/office3/LibraryScenery.h"

#include "content/layout/Scenery.h"

namespace Quillmont {

void BuildLibraryScenery(Object& root) {
    const OfficeLayout layout("office3");
    AddScenery(root, layout);
}

} // namespace Quillmont
