/*
 * Renders small pictures and reads them back to check capture, edge smoothing and a world drawn at
 * a reduced size. The choice of smoothing and scale by renderer name is tested on plain strings,
 * before a runtime exists; the tests that draw start one first, then judge pixels by exact colours
 * or by how many shades an edge shows. A target is used in a fixed order: start it, draw the
 * world, smooth it, draw what lies over it, read it.
 */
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
        // The alpha of one half must not reach the picture, which is expected to be opaque.
        glClearColor(1, 0, 0, 0.5f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 10, 10); // GL counts from the bottom left.
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);

        const Bitmap picture = Display::Capture();
        ASSERT_EQ(picture.size, size);
        // Row 0 is the top, so the blue square that GL drew at the bottom left appears in row
        // size.y - 1.
        EXPECT_EQ(picture.At(0, 0), glm::ivec4(255, 0, 0, 255));
        EXPECT_EQ(picture.At(0, size.y - 1), glm::ivec4(0, 0, 255, 255));
        // The device /dev/full refuses writes for lack of space, so saving must end in an
        // exception and not in a silent loss.
        EXPECT_THROW(picture.SavePng("/dev/full"), std::runtime_error);
    }
}

TEST(Display, BlursEdgesOnASoftwareRasteriserOnlyAndNeverWhenTurnedOff) {
    // The name alone decides, and the rasteriser's name is found even among other words, versions
    // and widths.
    const std::pair<std::string_view, AntiAliasing> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", AntiAliasing::EdgeBlur},
        {"Google SwiftShader", AntiAliasing::EdgeBlur},
        {"softpipe", AntiAliasing::EdgeBlur},
        {"Mali-G78", AntiAliasing::Multisample},
        {"Adreno (TM) 640", AntiAliasing::Multisample},
        {"", AntiAliasing::Multisample}};
    for (const auto& [renderer, expected] : cases) EXPECT_EQ(AntiAliasingFor(renderer), expected) << renderer;

    const TestRuntime runtime;
    // The setting takes precedence over whatever renderer the machine has.
    Settings::Override("antiAliasing", false);
    EXPECT_EQ(Display::ChosenAntiAliasing(), AntiAliasing::None);
}

TEST(Display, DrawsTheWorldSmallerOnASoftwareRasteriserOnly) {
    const std::pair<std::string_view, float> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0.75f}, {"softpipe", 0.75f}, {"Mali-G78", 1.f}, {"", 1.f}};
    for (const auto& [renderer, expected] : cases) EXPECT_EQ(WorldScaleFor(renderer), expected) << renderer;

    const TestRuntime runtime;
    // With smoothing off, the world is drawn whole even where the renderer's name asks for 0.75,
    // as smoothing is the step that brings a smaller world up to size.
    Settings::Override("antiAliasing", false);
    EXPECT_EQ(Display::ChosenWorldScale(), 1.f);
}

/// A white triangle on black whose long side runs at a slant, and the shades of grey that the picture then holds.
std::set<int> GreysOfASlantedEdge(FrameTarget& target, bool overSmoothedWorld) {
    // The corners are picked by gl_VertexID, so the draw needs no vertex buffer.
    const Shader white(R"(
        void main() {
            vec2 corners[3] = vec2[](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 0.7));
            gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0);
        })",
                       "out vec4 result; void main() { result = vec4(1.0); }");
    target.Start();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Smoothing closes the world here, so the triangle drawn next lies over it and must keep its
    // hard edge. Without this call the triangle belongs to the world, and a blurring target shows
    // it smoothed when read.
    if (overSmoothedWorld) target.SmoothEdges();
    white.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    const Bitmap picture = target.Read();
    std::set<int> greys;
    // The red channel is enough, as the three colour channels of a grey are equal.
    for (size_t at = 0; at < picture.rgba.size(); at += Bitmap::kChannels) greys.insert(picture.rgba[at]);
    return greys;
}

TEST(Display, AnEdgeBlurSoftensTheWorldsSlantedEdgesButNotWhatIsDrawnOverIt) {
    const TestRuntime runtime;
    Display::NeedGl();
    FrameTarget plain({64, 64}, AntiAliasing::None), blurred({64, 64}, AntiAliasing::EdgeBlur);
    EXPECT_EQ(GreysOfASlantedEdge(plain, false), (std::set<int>{0, 255}));
    // Two shades would be a hard edge; five or more mean that the edge was blended.
    EXPECT_GT(GreysOfASlantedEdge(blurred, false).size(), 4u);
    EXPECT_EQ(GreysOfASlantedEdge(blurred, true), (std::set<int>{0, 255}));
}

/// The world drawn at three quarters of the size: smoothing brings its colours and depths up to the whole size, where
/// what follows is drawn, hidden by the nearer world.
TEST(Display, AWorldDrawnSmallerComesUpSmoothWithItsDepths) {
    const TestRuntime runtime;
    Display::NeedGl();
    // With whole set, the triangle reaches to 3 in clip space and so covers the whole screen,
    // which ends at 1; otherwise it is the slanted triangle.
    const Shader flat(R"(
        uniform float depth;
        uniform int whole;
        void main() {
            vec2 slanted[3] = vec2[](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 0.7));
            vec2 screen[3] = vec2[](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
            gl_Position = vec4(whole == 1 ? screen[gl_VertexID] : slanted[gl_VertexID], depth, 1.0);
        })",
                      "uniform vec4 colour; out vec4 result; void main() { result = colour; }");
    // The world is drawn at 48 by 48, three quarters of 64, while the picture keeps 64 by 64.
    FrameTarget target({64, 64}, AntiAliasing::EdgeBlur, 0.75f);
    target.Start();
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    flat.Use();
    const auto draw = [&](float depth, bool whole, glm::vec4 colour) {
        flat.Set("depth", depth);
        flat.Set("whole", int(whole));
        flat.Set("colour", colour);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    // Clip depth 0 is stored as 0.5, and the 0.5 of the later draw as 0.75. With GL_LESS, the red
    // then passes against the cleared 1 but fails behind this triangle.
    draw(0, false, glm::vec4(1));
    // The depths must come up together with the colours, or the red drawn next would cover the
    // white.
    target.SmoothEdges();
    draw(0.5f, true, {1, 0, 0, 1}); // Behind the triangle, over the whole picture.
    glDisable(GL_DEPTH_TEST);

    const Bitmap picture = target.Read();
    ASSERT_EQ(picture.size, glm::ivec2(64, 64));
    EXPECT_EQ(picture.At(2, 61), glm::ivec4(255, 255, 255, 255)); // In the triangle, near the bottom left.
    EXPECT_EQ(picture.At(61, 2), glm::ivec4(255, 0, 0, 255));     // Outside, at the top right.
    // The triangle's left side ends at y = 0.7, about 9.6 rows below the top, so this corner is
    // red.
    EXPECT_EQ(picture.At(0, 0), glm::ivec4(255, 0, 0, 255));
    std::set<int> blends; // Green runs from red (0) to white (255) across the edge.
    for (size_t at = 1; at < picture.rgba.size(); at += Bitmap::kChannels) blends.insert(picture.rgba[at]);
    EXPECT_GT(blends.size(), 4u);
}

} // namespace
} // namespace Engine
