/*
 * Builds staff figures and checks how they stand and how they are animated. The body, the first
 * child of the figure's root, keeps one tilt in the world while the root turns, and the tracks of
 * the clips must name parts that the figure really has.
 */
#include "content/templates/Figure.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

TEST(Figure, LeansAwayFromTheCameraWhicheverWayItFaces) {
    TestRuntime runtime;
    Object& walker = runtime.Spawn([](Object& root) { AddStaffFigure(root, "manager"); });
    for (const float heading : {0.0f, 90.0f, 200.0f}) {
        walker.SetEuler({0, heading, 0});
        runtime.Frames();
        // The expected direction does not contain the heading: the tilt of 15 degrees belongs to
        // the world, not to the figure.
        EXPECT_LT(Distance(walker.Child(0).Up(), Euler(15, 0, 0) * kUp), 1e-4) << heading;
        // The body must still face where the figure does. A product above 0.9 allows about 25
        // degrees between them, room enough for the tilt.
        EXPECT_GT(glm::dot(walker.Child(0).Forward(), walker.Forward()), 0.9) << heading;
    }
}

// The animator skips a missing part in silence, so only this shows a misspelt one.
TEST(Figure, ClipsMoveOnlyPartsThatExist) {
    TestRuntime runtime;
    for (const auto& [folder, look] : {std::pair{"people/", "vip_helper"}, {"cat/", "cat"}}) {
        Object& owner = runtime.Spawn([look = look](Object& root) { AddStaffFigure(root, look); });
        for (const std::string& key : Assets::List("clips", ".json")) {
            // Each folder is checked against its own figure, as the parts of a cat need not exist
            // on a person.
            if (!key.starts_with(folder)) continue;
            for (const Clip::Track& track : Clip::Load(key).tracks) {
                EXPECT_TRUE(owner.FindDescendant(track.part)) << key << " moves " << track.part;
            }
        }
    }
}

} // namespace
} // namespace Quillmont
