#pragma once

#include <chrono>
#include <glm/vec2.hpp>
#include <string>

union SDL_Event;

namespace Engine {

/// Runs the current runtime in a real window at 60 frames a second: the mouse is the finger, Escape is the back key,
/// and a minimised window is a paused program.
class MainLoop {
public:
    /// Opens the window; comes before anything that draws.
    explicit MainLoop(const std::string& title);

    /// Returns when the player has quit.
    void Run();

    /// The device's local time, in seconds since 1970.
    static double LocalTime();

private:
    using SteadyClock = std::chrono::steady_clock;

    void RunFrame();
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void FeedPointer(int x, int y);
    void SetPaused(bool paused);

    SteadyClock::time_point _lastFrame;
    SteadyClock::time_point _nextFrame;
    double _clockOffset; ///< Seconds by which the game's wall clock was set ahead of the device's.
    bool _pointerHeld = false;
    bool _paused = false;
    bool _quit = false;
};

} // namespace Engine
