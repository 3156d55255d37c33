/*
 * Builds the fixed surroundings from a layout it loads itself, so it needs no scene, just a root.
 */
#include "content/scenes/office1/Office1Scenery.h"

#include "content/layout/Scenery.h"

namespace Quillmont {

void BuildOffice1Scenery(Object& root) {
    AddScenery(root, OfficeLayout("office1"));
}

} // namespace Quillmont
