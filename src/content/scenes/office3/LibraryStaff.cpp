/*
 * Gives the library's worker factory the recipe that builds a shelf worker, and adds through the
 * roster the helper zone that unlocks one, under the same name.
 */
#include "content/scenes/office3/LibraryStaff.h"

#include "content/scenes/office/Roster.h"
#include "content/scenes/office3/Office3Scene.h"
#include "content/templates/Helpers.h"
#include "game/kernel/Office3Model.h"
#include "game/office/Office3Controller.h"
#include "game/zones/UnlockZoneKinds.h"

namespace Quillmont {

void BuildLibraryStaff(Office3Scene& scene) {
    scene.library.office3Model->libraryWorkerFactory.recipe = {"libraryWorker", BuildLibraryWorker};
    Roster(scene).Helper<LibraryWorkerUnlockZone>({"libraryWorker", UnlockZoneIcon::Helper});
}

} // namespace Quillmont
