/*
 * Checks how the camera follows and blends between rigs, and how it maps between world and screen.
 * The fixture puts a camera, a player and a home rig aimed at the player into the root scene.
 * Tests then change rigs, objects or the display, and either let time pass or ask the camera at
 * once.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/platform/Display.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

struct CameraTest : testing::Test {
    CameraRig& AddRig(Object& target, int priority) {
        auto& rig = Scenes::Root().AddChild("rig").Add<CameraRig>();
        rig.follow = rig.lookAt = target;
        rig.priority = priority;
        return rig;
    }

    // Members are built in this order: the runtime must exist before Scenes::Root() is used, and
    // the player before the rig that targets it.
    TestRuntime runtime;
    Camera& camera = Scenes::Root().AddChild("camera").Add<Camera>();
    Object& player = Scenes::Root().AddChild("player", {5, 0, 5});
    CameraRig& home = AddRig(player, 10);
};

TEST_F(CameraTest, StartsOnItsTargetAndFollowsSoftlyWithoutTurning) {
    runtime.Frames();
    const Vec3 forward = camera.Self().Forward();
    EXPECT_LT(Distance(camera.Self().Position(), player.Position() + home.offset), 1e-3f);
    player.SetPosition({15, 0, 5});
    runtime.Frames(3);
    // Three frames after the jump from 5 to 15 the camera must be between 6 and 14: on its way,
    // but not there yet.
    EXPECT_NEAR(camera.Self().Position().x, 10, 4);
    EXPECT_LT(Distance(camera.Self().Forward(), forward), 1e-3f);
    runtime.Wait(2);
    EXPECT_NEAR(camera.Self().Position().x, 15, 0.01f);
}

TEST_F(CameraTest, BlendsToTheHighestShownRigAndBackWhenItGoes) {
    runtime.Frames();
    CameraRig& glance = AddRig(Scenes::Root().AddChild("far", {45, 0, 5}), 0);
    glance.fieldOfView = 40;
    runtime.Wait(1);
    EXPECT_NEAR(camera.Self().Position().x, 5, 0.01f);

    // A tie at priority 10 is enough, as the rig added later wins it.
    glance.priority = 10;
    runtime.Wait(glance.blendSeconds / 2);
    // Halfway from 5 to 45 is 25.
    EXPECT_NEAR(camera.Self().Position().x, 25, 2);
    EXPECT_NEAR(camera.fieldOfView, 50, 1);

    glance.Self().Destroy();
    runtime.Frames(2);
    // The way back starts from where the broken-off blend stood, so there is no jump to either
    // rig.
    EXPECT_NEAR(camera.Self().Position().x, 25, 4);
    runtime.Wait(1);
    EXPECT_NEAR(camera.Self().Position().x, 5, 0.01f);
}

TEST_F(CameraTest, EveryScreenSeesTheSameWidthAndRaysLeadBackToTheirPoint) {
    runtime.Frames();
    // The edge point lies 9 units to the right of the aim point and must land on the right border
    // of the screen, whether its width is 0.43, 0.56 or 0.75 of its height.
    const Vec3 edge = player.Position() + home.aimOffset + Vec3(9, 0, 0), beyond{2, 0, 12};
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(540, 1260), glm::ivec2(900, 1200)}) {
        Display::Resize(size);
        EXPECT_NEAR(camera.WorldToScreen(edge).x / size.x, 1, 0.02f);
        const Vec3 pixel = camera.WorldToScreen(beyond);
        // Screen y grows downwards, so a point farther off than the player has the smaller y.
        EXPECT_LT(pixel.y, size.y / 2);
        const Ray ray = camera.ScreenRay(Vec2(pixel));
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, beyond)), beyond), 0.01f);
    }
    // A point behind the camera is told by its negative z.
    EXPECT_LT(camera.WorldToScreen({5, 40, -40}).z, 0);
}

TEST_F(CameraTest, ProjectsFromWhereItIsNowAndAsWideAsItSeesNow) {
    runtime.Frames();
    Object& self = camera.Self();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", [&] { self.SetPosition(self.Position() + Vec3(0, 0, 3)); }},
        {"moved by its parent",
         [&] {
             self.SetParent(player);
             player.SetPosition({0, 0, -4});
         }},
        {"turned",
         [&] {
             self.SetRotation(Euler({30, 10, 0}));
         }},
        {"widened", [&] { camera.fieldOfView = 75; }},
        {"on another screen",
         [] {
             Display::Resize({900, 1200});
         }},
    };
    // The changes add up, and no frame runs between them, so a matrix kept from the last frame
    // would fail here. The final check proves that the change really moved the picture.
    for (const auto& [change, make] : changes) {
        const Vec3 before = camera.WorldToScreen(kZero);
        make();
        const Vec4 clip = camera.GetView().ViewProjection() * Vec4(kZero, 1);
        EXPECT_EQ(camera.ViewProjection() * Vec4(kZero, 1), clip) << change;
        EXPECT_NE(camera.WorldToScreen(kZero), before) << change;
    }
}

} // namespace
} // namespace Engine
