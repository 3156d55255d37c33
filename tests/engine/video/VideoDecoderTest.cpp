/*
 * Checks decoding against a small clip of known colours, then against the shipped videos and
 * against files that hold no video. Time is passed to AdvanceTo in seconds, and its result tells
 * whether a new picture was shown. Pixels keeps the latest picture, even after the end.
 */
#include "engine/video/VideoDecoder.h"

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/platform/ProgramFolder.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

TEST(VideoDecoder, ShowsThePictureThatIsDueAndKeepsTheLast) {
    // One second, 20 by 12: the top half is red and then blue, the bottom half white.
    VideoDecoder video(ProgramFolder() + "/../fixtures/red_then_blue.ogv");
    ASSERT_EQ(video.Size(), glm::ivec2(20, 12));
    const auto topLeft = [&] { return std::vector(video.Pixels().begin(), video.Pixels().begin() + 4); };

    EXPECT_TRUE(video.AdvanceTo(0));
    EXPECT_FALSE(video.AdvanceTo(0.05));
    EXPECT_THAT(topLeft(), ElementsAre(Gt(240), Lt(15), Lt(15), 255));
    // Counting from the back, index 0 is alpha and index 2 is green, which is near zero in both
    // red and blue, so a high value here means white.
    EXPECT_GT(video.Pixels().rbegin()[2], 240) << "the bottom row is white";

    EXPECT_TRUE(video.AdvanceTo(0.55));
    EXPECT_FALSE(video.Ended());
    video.AdvanceTo(1.01);
    EXPECT_TRUE(video.Ended());
    EXPECT_THAT(topLeft(), ElementsAre(Lt(15), Lt(15), Gt(240), 255));
}

TEST(VideoDecoder, ReadsEveryShippedVideoToItsEndUndamaged) {
    TestRuntime runtime;
    for (const std::string& key : Assets::List("videos", ".ogv")) {
        VideoDecoder video(Assets::Path("videos/" + key + ".ogv"));
        // One jump far past the end has to get through the whole file.
        video.AdvanceTo(1e6);
        EXPECT_TRUE(video.Ended()) << key;
        EXPECT_FALSE(video.Damaged()) << key;
    }
}

TEST(VideoDecoder, RefusesAFileThatHoldsNoVideo) {
    TestRuntime runtime;
    EXPECT_THROW(VideoDecoder(Assets::Path("sounds/pop.ogg")), Error);
    EXPECT_THROW(VideoDecoder(runtime.DataFolder() + "/absent.ogv"), Error);
}

} // namespace
} // namespace Engine
