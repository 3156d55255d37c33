#include "engine/platform/Display.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "support/TestRuntime.h"

namespace Engine {
namespace {

TEST(Display, CapturesAnOpaquePictureTopRowFirstAtItsCurrentSize) {
    const TestRuntime runtime;
    for (const glm::ivec2& size : {glm::ivec2(64, 101), glm::ivec2(90, 160)}) {
        Display::Resize(size);
        Display::BindTarget();
        glClearColor(1, 0, 0, 0.5f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 10, 10); // GL counts from the bottom left.
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);

        const Bitmap picture = Display::Capture();
        ASSERT_EQ(picture.size, size);
        EXPECT_EQ(picture.At(0, 0), glm::ivec4(255, 0, 0, 255));
        EXPECT_EQ(picture.At(0, size.y - 1), glm::ivec4(0, 0, 255, 255));
        EXPECT_THROW(picture.SavePng("/dev/full"), std::runtime_error);
    }
}

} // namespace
} // namespace Engine
