/*
 * Builds the library office in one pass under a single root. The controllers, the unlock order and
 * the mission handler are added first and gathered, with the layout and the models, into one
 * Office3Scene. That scene then goes by reference through the builders, which add their objects
 * and set fields on the shared controllers and models. The order matters, since later builders
 * read what earlier steps have set.
 */
#include "content/scenes/office3/Office3Scene.h"

#include "content/scenes/office/LaterOffice.h"
#include "content/scenes/office3/LibraryCashiers.h"
#include "content/scenes/office3/LibraryEntrance.h"
#include "content/scenes/office3/LibraryMissions.h"
#include "content/scenes/office3/LibraryReaders.h"
#include "content/scenes/office3/LibraryScenery.h"
#include "content/scenes/office3/LibraryShelves.h"
#include "content/scenes/office3/LibraryStaff.h"
#include "content/scenes/office3/Restoration.h"
#include "content/templates/Items.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/TuningRecords.h"
#include "game/library/Desks.h"
#include "game/library/Office3WorkerOrganizer.h"
#include "game/library/UnlockSortManager.h"
#include "game/missions/MissionHandlerOffice3.h"
#include "game/office/Office2Controller.h"
#include "game/office/Office3Controller.h"

namespace Quillmont {
namespace {

constexpr std::string_view kLayout = "office3";

/// The store's controller first, then the library's, then the sort manager: each reads what the one before has
/// registered, and the zones, created after them, find all three.
Office2Controller& AddStoreController(Object& root) {
    auto& controller = root.AddChild("controller").Add<Office2Controller>();
    LinkOfficeRecord(*controller.model, OfficeName::Office3);
    // A reader's token is worth more than the store's, which a player leaves rich.
    controller.model->gamePlayDataSO = DataAsset<GamePlayDataSO>("offices/Office3GamePlay");
    controller.model->revenue = controller.Self().Add<Revenue>();
    return controller;
}

Office3Controller& AddLibraryController(Object& root, const OfficeLayout& layout) {
    Object& object = root.AddChild("library");
    auto& library = object.Add<Office3Controller>();
    const Area wander = layout.Zone("wander", "circle");
    library.environmentCenter = wander.center;
    // The zone's width is the circle's diameter: a width of 12 gives a radius of 6.
    library.environmentRadius = wander.size.x / 2;
    library.deskManager = object.Add<DeskManager>();
    library.office3WorkerOrganizer = object.Add<Office3WorkerOrganizer>();
    return library;
}

} // namespace

void BuildOffice3(Object& root) {
    const OfficeLayout layout(kLayout);
    Office2Controller& controller = AddStoreController(root);
    Office3Controller& library = AddLibraryController(root, layout);
    auto& unlockOrder = root.AddChild("unlockOrder").Add<UnlockSortManager>();
    MissionHandlerOffice3& missions = AddLibraryMissionHandler(root);
    // The scene is a local and ends with this function, so a template that runs later copies what
    // it needs, as the shelves and desks do with their station layouts.
    Office3Scene scene{{root, layout, *controller.model}, *controller.office2Model, controller, library, unlockOrder,
                       *missions.missionCreator};

    BuildLaterOfficeStart(scene, BuildLibraryScenery, "hall");
    ProvideBooks(scene.office2);
    BuildEntrance(scene);
    BuildLibraryShelves(scene);
    BuildCashiers(scene);
    // The model must hold the player and its joystick by now: the restoration room keeps both, and
    // the pigman's trigger looks up the mission handler through the scene's missions.
    BuildRestoration(scene);
    BuildLibraryStaff(scene);
    BuildReaders(scene);
    BuildLaterOfficeEnd(scene);
    BuildLibraryMissions(scene, missions);
}

} // namespace Quillmont
