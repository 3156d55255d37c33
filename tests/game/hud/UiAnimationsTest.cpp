/*
 * Steps a sprite sequence and a star's pulse through time and checks what the image shows.
 */
#include "game/hud/UiAnimations.h"

#include <gtest/gtest.h>

#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

TEST(UiAnimations, ASequencePlaysOnceAfterItsDelayAndAStarTwinklesOn) {
    TestRuntime runtime;
    Image& image = AddImage(runtime.Spawn([](Object&) {}), "image", Place::Sized(10, 10));
    auto& sequence = image.Self().Add<UIAnimationSprite>();
    sequence.image = image;
    sequence.sprites = {Sprite("star_1"), Sprite("star_2")};
    sequence.frameRate = sequence.AnimDelay = 1;
    image.Self().Add<StarsAnim>();
    runtime.Wait(0.5);
    // The checks fall at 0.5, 1.5, 2.5 and 3.5 seconds, midway between changes; the last one finds
    // the final sprite held, not a second round.
    for (const char* key : {"", "star_1", "star_2", "star_2"}) {
        EXPECT_EQ(image.sprite.Key(), key);
        runtime.Wait(1);
    }
    EXPECT_TRUE(runtime.RunUntil([&] { return image.Self().LocalScale().x > 1.05f; }, 3));
    EXPECT_EQ(image.Self().LocalScale().z, 1);
}

} // namespace
} // namespace Quillmont
