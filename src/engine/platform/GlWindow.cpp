#include "engine/platform/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#if __has_feature(address_sanitizer)
/// Keeps the graphics driver loaded: the blocks that its globals hold would look leaked once it was gone.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace Engine {

namespace {

constexpr std::string_view kNoGl = "OpenGL ES 3 is not available";

[[noreturn]] void FailWithReason(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Left to itself, SDL falls back on drivers that show nothing, and its search for Wayland prints complaints.
const char* ScreenDrivers() {
    const bool x11 = SDL_getenv("DISPLAY") != nullptr;
    if (SDL_getenv("WAYLAND_DISPLAY")) return x11 ? "x11,wayland" : "wayland";
    return "x11";
}

/// Keeps the shape, and leaves room for the desktop's bars.
glm::ivec2 FitToScreen(glm::ivec2 size) {
    constexpr int kTitleBarHeight = 40;
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || size.y <= screen.h) return size;
    const int height = screen.h - kTitleBarHeight;
    return {size.x * height / size.y, height};
}

} // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Nobody would read the quit event that a signal becomes.
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, ScreenDrivers());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithReason("there is no display to open a window on");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, const std::string& title, glm::ivec2 size)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (kind == Kind::OnScreen) size = FitToScreen(size);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!_window) FailWithReason(kNoGl);
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) FailWithReason(kNoGl);
    SDL_GL_SetSwapInterval(0); // The main loop keeps the pace, whatever the screen's rate.
}

glm::ivec2 GlWindow::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Engine
