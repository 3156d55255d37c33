/*
 * Checks the visual side of scrolling lists: items fading with their distance from a centre, a
 * position fade relative to a starting point, and an object that trails after scrolled content.
 * Each test builds its objects in a fresh runtime, lets frames run where a component has to
 * update, and compares colours or positions.
 */
#include "packages/scroll_snap/ListUI.h"

#include <gtest/gtest.h>

#include "engine/ui/Ui.h"
#include "support/TestRuntime.h"

namespace Corvex {
namespace {

TEST(ListUI, FadesItemsByTheirDistanceFromACentreAwayFromTheOrigin) {
    TestRuntime runtime;
    const auto fade = std::make_shared<ImageFadeColorSO>(Color{1, 1, 1, 0}, Color{});
    Object& root = runtime.Spawn([&](Object& object) {
        AddScreenCanvas(object);
        auto& list = object.Add<ListUI>();
        list.horizontal = true;
        list._center = object.AddChild("centre", {100, 0, 0});
        // With the centre at 100 the distances are 0, 10, 60 and 120. The expected alphas 1, 1,
        // 0.5 and 0.25 fit 30 divided by the distance, capped at 1.
        for (const float x : {100.0f, 90.0f, 160.0f, -20.0f}) {
            auto& item = AddImage(object, "item", Place::Center(x, 0, 20, 20)).Self().Add<ListItemUI>();
            // The empty entry must be skipped without keeping the fade after it from working.
            item.imagefadeSO.fadeSOs = {nullptr, fade};
            list.itemsList.emplace_back(item);
        }
    });
    runtime.Frames(2);
    const auto& list = root.Get<ListUI>();
    int index = 0;
    for (const float alpha : {1.0f, 1.0f, 0.5f, 0.25f}) {
        EXPECT_FLOAT_EQ(list.GetItem(index++)->Self().Get<Image>().color.a, alpha);
    }
    // An index on either side of the four items gives an empty result.
    EXPECT_FALSE(list.GetItem(-1) || list.GetItem(4));
}

TEST(ListUI, ARelativeFadeStartsFromItsFirstTargetAndLeavesLockedAxes) {
    TestRuntime runtime;
    Object& first = Scenes::Root().AddChild("first", {10, 1, 0});
    Object& second = Scenes::Root().AddChild("second", {50, 2, 0});
    TransformFadePositionSO fade{kZero, {4, 4, 4}};
    fade.isRelative = true;
    fade.limitations = {TransformFadeVector3::Limitations::Y};
    // The first target fixes the start for all later ones. Half of 4 moves it from x 10 to 12. The
    // second goes to 10 + 4 = 14 and not 50 + 4, with its factor of 7 capped at 1. Each keeps its
    // own y.
    fade.Fade(first, 0.5f);
    fade.Fade(second, 7);
    EXPECT_EQ(first.LocalPosition(), Vec3(12, 1, 2));
    EXPECT_EQ(second.LocalPosition(), Vec3(14, 2, 4));
}

TEST(FollowScrollRect, TrailsAfterTheContent) {
    TestRuntime runtime;
    Ref<FollowScrollRect> follower;
    runtime.Spawn([&](Object& root) {
        AddScreenCanvas(root);
        follower = root.AddChild("follower").Add<FollowScrollRect>();
        follower->scroll = AddScrollView(root, "list", Place::Sized(100, 100));
        AddRect(follower->scroll->content, "long", Place::Sized(100, 500));
    });
    runtime.Wait(1);
    follower->scroll->SetOffset(200);
    const auto gap = [&] {
        return glm::distance(follower->Self().Position(), follower->scroll->content->Self().Position());
    };
    // Two frames after the jump of 200 the follower is still more than 100 behind, and a second
    // later it has all but caught up.
    runtime.Frames(2);
    EXPECT_GT(gap(), 100);
    runtime.Wait(1);
    EXPECT_LT(gap(), 1);
}

} // namespace
} // namespace Corvex
