/*
 * Drives three scene components through time: a progress bar, a dropped gift and an endless turn
 * and pulse. Each test spawns its component in a fresh TestRuntime, lets time pass with Wait, and
 * checks the state shortly before and after the moment when it should change.
 */
#include "game/stacks/Ornaments.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/ui/Ui.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

TEST(Ornaments, ABarFillsOverItsTimeFromItsLastStartAndThenActsOnce) {
    TestRuntime runtime;
    Object& root = runtime.Spawn([](Object& root) {
        root.Hide().Add<Progress>().progressImg = AddShape(AddScreenCanvas(root, 0), "fill", Place::Fill(), {});
    });
    auto& bar = root.Get<Progress>();
    std::string done;
    bar.SetProgress(2, [&] { done += "first"; });
    runtime.Wait(1);
    // Restarting after one second drops the first action, which was due one second later. The
    // three seconds count from here, so the bar is at about 2.9 / 3 = 0.97 at the first check and
    // has finished at 3.1.
    bar.SetProgress(3, [&] { done += "second"; });
    EXPECT_EQ(bar.progressImg->Fill(), 0);
    runtime.Wait(2.9);
    EXPECT_TRUE(root.IsActiveInHierarchy());
    EXPECT_GT(bar.progressImg->Fill(), 0.9f);
    runtime.Wait(0.2);
    EXPECT_FALSE(root.IsActiveInHierarchy());

    bar.SetProgress(1, [&] { done += "cancelled"; });
    bar.Hide();
    runtime.Wait(2);
    EXPECT_EQ(done, "second");
}

TEST(Ornaments, ADroppedThingCanBeTouchedAfterAMomentAndIsGoneAfterAMinute) {
    TestRuntime runtime;
    const Ref<Object> gift = runtime.Spawn([](Object& root) {
        auto& dropped = root.Add<GameObjectDestroyed>();
        dropped.bCollider = AddTrigger(root, kOne);
        dropped.bCollider->SetEnabled(false);
    });
    runtime.Wait(1.9);
    EXPECT_FALSE(gift->Get<Collider>().IsEnabled());
    runtime.Wait(0.2);
    EXPECT_TRUE(gift->Get<Collider>().IsEnabled());
    // The waits add up to 62.3 s here and to 62.6 s at the end, so the minute runs from about when
    // the collider came on, not from the spawn.
    runtime.Wait(60.2);
    EXPECT_LT(gift->LocalScale().x, 0.5f);
    runtime.Wait(0.3);
    EXPECT_FALSE(gift);
}

TEST(Ornaments, ASpinGoesBackwardsAndAPulseNeverDrifts) {
    TestRuntime runtime;
    Object& sign = runtime.Spawn([](Object& root) {
        root.Add<Rotation_Juci>();
        root.Add<ScaleAnimLoop>();
    });
    runtime.Wait(1);
    EXPECT_NEAR(sign.Euler().y, 270, 0.01f);
    // The pulse is checked a minute in, so that any error it piled up from one beat to the next
    // would show.
    runtime.Wait(59.5);
    EXPECT_NEAR(sign.LocalScale().x, 1.1f, 0.01f);
    runtime.Wait(0.5);
    EXPECT_NEAR(sign.LocalScale().x, 1, 0.001f);
}

} // namespace
} // namespace Quillmont
