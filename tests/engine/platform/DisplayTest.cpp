#include "engine/platform/Display.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Settings.h"
#include "engine/render/Shader.h"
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

TEST(Display, BlursEdgesOnASoftwareRasteriserOnlyAndNeverWhenTurnedOff) {
    const std::pair<std::string_view, AntiAliasing> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", AntiAliasing::EdgeBlur},
        {"Google SwiftShader", AntiAliasing::EdgeBlur},
        {"softpipe", AntiAliasing::EdgeBlur},
        {"Mali-G78", AntiAliasing::Multisample},
        {"Adreno (TM) 640", AntiAliasing::Multisample},
        {"", AntiAliasing::Multisample}};
    for (const auto& [renderer, expected] : cases) EXPECT_EQ(AntiAliasingFor(renderer), expected) << renderer;

    const TestRuntime runtime;
    Settings::Override("antiAliasing", false);
    EXPECT_EQ(Display::ChosenAntiAliasing(), AntiAliasing::None);
}

/// A white triangle on black whose long side runs at a slant, and the shades of grey that the picture then holds.
std::set<int> GreysOfASlantedEdge(FrameTarget& target, bool overSmoothedWorld) {
    const Shader white(R"(
        void main() {
            vec2 corners[3] = vec2[](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 0.7));
            gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0);
        })",
                       "out vec4 result; void main() { result = vec4(1.0); }");
    target.Start();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (overSmoothedWorld) target.SmoothEdges();
    white.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    const Bitmap picture = target.Read();
    std::set<int> greys;
    for (size_t at = 0; at < picture.rgba.size(); at += Bitmap::kChannels) greys.insert(picture.rgba[at]);
    return greys;
}

TEST(Display, AnEdgeBlurSoftensTheWorldsSlantedEdgesButNotWhatIsDrawnOverIt) {
    const TestRuntime runtime;
    Display::NeedGl();
    FrameTarget plain({64, 64}, AntiAliasing::None), blurred({64, 64}, AntiAliasing::EdgeBlur);
    EXPECT_EQ(GreysOfASlantedEdge(plain, false), (std::set<int>{0, 255}));
    EXPECT_GT(GreysOfASlantedEdge(blurred, false).size(), 4u);
    EXPECT_EQ(GreysOfASlantedEdge(blurred, true), (std::set<int>{0, 255}));
}

} // namespace
} // namespace Engine
