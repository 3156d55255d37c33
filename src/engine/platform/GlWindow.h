#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// A window with a GLES 3 context, which is current for as long as it lives. Throws if either cannot be had.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    GlWindow(Kind kind, const std::string& title, glm::ivec2 size);

    glm::ivec2 Size() const;
    void Swap();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Engine
