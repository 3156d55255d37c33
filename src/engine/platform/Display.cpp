#include "engine/platform/Display.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <sstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Runtime.h"
#include "engine/platform/FrameTarget.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Settings.h"

namespace Engine {

namespace {

constexpr glm::ivec2 kDefaultSize{540, 960};
constexpr int kMinSide = 64;
constexpr int kMaxSide = 4096;
constexpr float kWidestShape = 0.75f; ///< Width over height: a tablet held upright.

Display& Self() {
    return Runtime::Get<Display>();
}

glm::ivec2 SizeSetting() {
    std::istringstream text(Settings::Get("size", fmt::format("{}x{}", kDefaultSize.x, kDefaultSize.y)));
    glm::ivec2 size{0};
    char cross = 0;
    text >> size.x >> cross >> size.y;
    if (text.eof() && cross == 'x' && size == glm::clamp(size, kMinSide, kMaxSide)) return size;
    Settings::Reject("size", fmt::format("WIDTHxHEIGHT, each from {} to {}", kMinSide, kMaxSide));
    return kDefaultSize;
}

/// Drawing a frame allocates and frees tens of megabytes: the vertices streamed to GL, and a software rasteriser's
/// bins. Were the freed memory handed back to the system, as the allocator does by default once the top of the heap
/// is free, every frame would fault it in anew, page by page, on the thread that draws. It is kept instead.
void KeepFreedMemoryForTheNextFrame() {
#if defined(__GLIBC__)
    constexpr int kLargestFromTheHeap = 32 << 20; // The allocator's own ceiling.
    constexpr int kKeptFree = 512 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestFromTheHeap);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
#endif
}

bool IsSoftware(std::string_view renderer) {
    constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "swrast", "SwiftShader"};
    return std::ranges::any_of(kSoftware, [&](auto name) { return renderer.find(name) != renderer.npos; });
}

} // namespace

AntiAliasing AntiAliasingFor(std::string_view renderer) {
    // Multisampling multiplies a software rasteriser's whole work, where an edge blur costs one pass over the pixels.
    return IsSoftware(renderer) ? AntiAliasing::EdgeBlur : AntiAliasing::Multisample;
}

float WorldScaleFor(std::string_view renderer) {
    // Three quarters each way fills 56 % of the pixels. Text and controls are drawn after, at the whole size, and the
    // blend that smooths the world's edges also brings them up, so that they stay smooth.
    constexpr float kSoftwareScale = 0.75f;
    return IsSoftware(renderer) ? kSoftwareScale : 1;
}

Display::Display() : _size(SizeSetting()), _antiAliased(Settings::Get("antiAliasing", true)) {}

Display::~Display() = default;

glm::ivec2 Display::Size() {
    return Self()._size;
}

void Display::Resize(glm::ivec2 size) {
    Display& display = Self();
    size = glm::clamp(size, kMinSide, kMaxSide);
    if (size == display._size) return;
    display._size = size;
    display._target.reset();
}

void Display::NeedGl() {
    Display& display = Self();
    if (display._window) return;
    KeepFreedMemoryForTheNextFrame();
    display._window = std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, "", glm::ivec2(1));
    display.ChooseAntiAliasing();
}

bool Display::HasGl() {
    return Self()._window != nullptr;
}

void Display::BindTarget() {
    Self().Target().Bind();
}

void Display::StartPicture() {
    Self().Target().Start();
}

void Display::SmoothEdges() {
    Self().Target().SmoothEdges();
}

void Display::Finish() {
    Self().Target().Resolve();
    glFinish();
}

Bitmap Display::Capture() {
    return Self().Target().Read();
}

void Display::OpenWindow(const std::string& title) {
    KeepFreedMemoryForTheNextFrame();
    Self()._window = std::make_unique<GlWindow>(GlWindow::Kind::OnScreen, title, Size());
    Self().ChooseAntiAliasing();
    FollowWindow();
}

void Display::FollowWindow() {
    const glm::ivec2 window = Self()._window->Size();
    Resize({std::min(window.x, static_cast<int>(static_cast<float>(window.y) * kWidestShape)), window.y});
    Self()._barWidth = (window.x - Size().x + 1) / 2;
}

glm::vec2 Display::FromWindow(glm::vec2 windowPoint) {
    return windowPoint - glm::vec2(Self()._barWidth, 0);
}

void Display::Present() {
    Display& display = Self();
    display.Target().CopyToWindow({display._barWidth, 0});
    display._window->Swap();
}

FrameTarget& Display::Target() {
    NeedGl();
    if (!_target) _target = std::make_unique<FrameTarget>(_size, *_antiAliasing, _worldScale);
    return *_target;
}

AntiAliasing Display::ChosenAntiAliasing() {
    NeedGl();
    return *Self()._antiAliasing;
}

float Display::ChosenWorldScale() {
    NeedGl();
    return Self()._worldScale;
}

void Display::ChooseAntiAliasing() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "an unnamed renderer";
    _antiAliasing = _antiAliased ? AntiAliasingFor(name) : AntiAliasing::None;
    _worldScale = *_antiAliasing == AntiAliasing::EdgeBlur ? WorldScaleFor(name) : 1;
    constexpr const char* kNames[] = {"none", "4x multisampling", "an edge blur"};
    const std::string scaled =
        _worldScale < 1 ? fmt::format(" that brings the world up from {:g} of the size", _worldScale) : "";
    Log::Info(fmt::format("anti-aliasing: {}{}, drawing with {}", kNames[int(*_antiAliasing)], scaled, name));
}

} // namespace Engine
