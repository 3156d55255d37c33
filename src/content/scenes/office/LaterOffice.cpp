/*
 * Runs the steps shared by the later offices in an order that they depend on. The HUD comes first
 * because it puts the main panel into the record, and the leaderboard at the end reads it from
 * there.
 */
#include "content/scenes/office/LaterOffice.h"

#include "content/scenes/office/Hud.h"
#include "content/scenes/office/LeaderBoard.h"
#include "content/scenes/office/Theme.h"
#include "content/templates/BoosterTemplates.h"
#include "content/templates/Items.h"
#include "content/templates/PlayerTemplate.h"
#include "content/templates/SoundTemplates.h"
#include "content/windows/AdBreak.h"
#include "content/windows/PopupFrame.h"

namespace Quillmont {

void BuildLaterOfficeStart(OfficeScene& scene, void (*buildScenery)(Object& root), std::string_view groundRoom) {
    Object& root = scene.root;
    AddSound(root, scene.layout.Key());
    AddUnderlay(root);
    BuildHud(scene);
    AddCollectFeedback(scene);
    buildScenery(root);
    // buildScenery must have added a direct child named "scenery", as the result of this lookup is
    // dereferenced at once.
    AddTheme(*root.FindChild("scenery"), groundRoom);
    AddPlayer(root, scene.layout.Point("spawn"), scene.model);
    BuildDeviceChecks(scene);
    ProvideTokens(scene.model);
}

void BuildLaterOfficeEnd(OfficeScene& scene) {
    BuildLeaderBoard(scene);
    AddAdBreak(scene.root, scene.model);
    AddBoosters(scene.root, scene.layout.Points("boosters"), scene.layout.Zone("vip", "window").center, scene.model);
}

} // namespace Quillmont
