/*
 * Puts the player or the repair helper into dialog zones and checks which window and camera that
 * brings up, and what takes them away again. The window can go before the visitor does, by the
 * back button, while the camera stays until the player leaves the ring.
 */
#include <gtest/gtest.h>

#include "content/templates/Stacks.h"
#include "game/kernel/Office1Model.h"
#include "game/repair/RepairHelper.h"
#include "game/zones/DialogZones.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

TEST(DialogZone, ItsWindowAndCameraLastAsLongAsTheVisit) {
    struct Case {
        const char* ring;
        WindowType window;
        // A pointer to a member rather than an object, since each case starts a game with its own
        // model; null where no camera is expected.
        Ref<Object> Office1Model::*camera;
    };
    const Case cases[] = {{"hr_ring", WindowType::HelperUpgrade, &Office1Model::helperCam},
                          {"manager_ring", WindowType::ManagerUpgrade, &Office1Model::managerCam},
                          {"supply_ring", WindowType::SupplyUpgrade, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ring);
        Play play{{.owned = {"hr", "manager"}}};
        const auto cameraShown = [&c] {
            // The null test has to come first: following a null pointer to member is undefined.
            return c.camera && (Simulation::GetModel<Office1Model>().*c.camera)->IsActive();
        };
        play.StandIn(c.ring, 1);
        EXPECT_TRUE(WindowController::IsDialogShowing(c.window));
        EXPECT_EQ(cameraShown(), c.camera != nullptr);

        play.Back();
        play.Wait(1);
        EXPECT_FALSE(WindowController::IsDialogShowing());
        EXPECT_EQ(cameraShown(), c.camera != nullptr);

        play.WalkTo(kZero);
        EXPECT_FALSE(cameraShown());
    }
}

TEST(DialogZone, TheRepairHelperOpensThePlayersWindowButNotTheHelpers) {
    Play play;
    const Area underHim{Scenes::Find<RepairHelper>()->Self().Position(), 2, 2};
    // This zone is tried first, because the window that the next one opens would still be showing
    // and spoil the check for none.
    AddZone<HelperUpgradeZone>(Scenes::Root(), "ring", underHim);
    play.Wait(1);
    EXPECT_FALSE(WindowController::IsDialogShowing());

    AddZone<UpgradeZone>(Scenes::Root(), "ring", underHim);
    play.Wait(1);
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::UpgradePlayer));
}

TEST(DialogZone, WalkingOnClosesTheWindow) {
    Play play;
    play.WalkTo(play.Find("supply_ring").Position() + Vec3(4, 0, 0));
    play.Press({270, 700});
    play.Move({170, 700});
    ASSERT_TRUE(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::SupplyUpgrade); }));
    // The thumb went down at x 270. At 170 it pulled left, towards the ring 4 units away; at 370
    // it pulls right, and the player walks out with the stick still held.
    play.Move({370, 700});
    EXPECT_TRUE(play.RunUntil([] { return !WindowController::IsDialogShowing(); }, 3));
}

} // namespace
} // namespace Quillmont
