/*
 * Feeds a tap and a back key between two frames, and checks that the input hands the changes out
 * one per frame in the order they were fed.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include "support/TestRuntime.h"

namespace Engine {
namespace {

TEST(Input, ATapQuickerThanAFrameIsAPressAndThenARelease) {
    TestRuntime runtime;
    // Nothing was held before, so this is a mere move and takes up no frame: the first frame
    // already shows the press at (10, 20).
    Input::FeedPointer({1, 1}, false);
    Input::FeedPointer({10, 20}, true);
    Input::FeedPointer({11, 21}, false);
    Input::FeedBack(true);
    Input::FeedBack(true); // The keyboard's repeat.
    EXPECT_FALSE(Input::PointerHeld());

    runtime.Frames();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    runtime.Frames();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld() && !Input::PointerPressed());
    runtime.Frames();
    EXPECT_TRUE(Input::BackPressed() && !Input::PointerReleased());
    runtime.Frames();
    // The repeat of a held key brings no second press.
    EXPECT_TRUE(Input::BackHeld() && !Input::BackPressed());
}

} // namespace
} // namespace Engine
