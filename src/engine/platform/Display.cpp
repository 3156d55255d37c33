#include "engine/platform/Display.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <sstream>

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

} // namespace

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
    if (!display._window) display._window = std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, "", glm::ivec2(1));
}

void Display::BindTarget() {
    Self().Target().Bind();
}

void Display::Finish() {
    NeedGl();
    glFinish();
}

Bitmap Display::Capture() {
    return Self().Target().Read();
}

void Display::OpenWindow(const std::string& title) {
    Self()._window = std::make_unique<GlWindow>(GlWindow::Kind::OnScreen, title, Size());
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
    if (!_target) _target = std::make_unique<FrameTarget>(_size, _antiAliased);
    return *_target;
}

} // namespace Engine
