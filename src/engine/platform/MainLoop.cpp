/*
 * Turns SDL's events into pointer, back-key and text input, and runs the runtime's frames until a
 * quit event comes. Each pass handles the waiting events first and then runs a frame, unless the
 * program is paused, when it sleeps until an event arrives. Frames and changes of pause both set
 * the game's wall clock from the device's local time and an offset taken at construction.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <thread>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"

namespace Engine {
namespace {

// Whole nanoseconds: the division gives 16,666,666.
constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};

/// A desktop has a browser, but nothing that vibrates.
class Desktop final : public Hardware {
public:
    void Vibrate() override {}
    void OpenLink(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Notice(fmt::format("the link cannot be opened: {}", SDL_GetError()));
    }
};

// Runs after the frame, so a field that took the focus in it gets SDL's text events from the next
// pass on.
void FollowTextEntry() {
    if (Input::TextEntry() == bool(SDL_IsTextInputActive())) return;
    Input::TextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
}

/// As notices, since a scene may have switched the game's own log off.
void TracePointer() {
    if (!Input::PointerPressed() && !Input::PointerReleased()) return;
    const glm::ivec2 point = Input::PointerPosition();
    Log::Notice(fmt::format("pointer {} at {}, {}", Input::PointerHeld() ? "down" : "up", point.x, point.y));
}

} // namespace

// A wall clock that stands at 1,000 when the device says 400 gives an offset of 600, which later
// readings add.
MainLoop::MainLoop(const std::string& title) : _clockOffset(Time::WallClock().seconds - LocalTime()) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Display::OpenWindow(title);
    Device::Attach(std::make_unique<Desktop>());
}

void MainLoop::Run() {
    _lastFrame = _nextFrame = SteadyClock::now();
    while (!_quit) {
        SDL_Event event;
        // Blocks for one event, which may end the pause; the loop below takes the rest before
        // `_paused` is tested again.
        if (_paused && SDL_WaitEvent(&event)) Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
        // A quit event does not skip this: unless paused, one last frame runs before the loop
        // ends.
        if (!_paused) RunFrame();
    }
    Runtime::Current().Quit();
}

double MainLoop::LocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // UTC seconds plus the zone's offset, summer time included: two hours ahead adds 7,200. The
    // fraction of a second survives, since only the zone is looked up by whole seconds.
    return std::chrono::duration<double>(now.time_since_epoch()).count() + double(local.tm_gmtoff);
}

void MainLoop::RunFrame() {
    const SteadyClock::time_point now = SteadyClock::now();
    const double seconds = std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
    Runtime::Get<Clock>().wall = {LocalTime() + _clockOffset - seconds}; // The frame adds its own length.

    Display::FollowWindow();
    Runtime::Current().Frame(seconds, /*draw=*/true);
    Display::Present();
    FollowTextEntry();
    if (Runtime::Options().log) TracePointer();
    // A bad setting that was first read during this frame ends the loop here, by an exception.
    Settings::Check();

    // A late frame is not made up for.
    _nextFrame = std::max(_nextFrame + kFrameTime, SteadyClock::now());
    // When the frame took 10 ms, this waits for the remaining 6.7 or so; when it ran late,
    // `_nextFrame` is the present and there is no wait.
    std::this_thread::sleep_until(_nextFrame);
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_WINDOWEVENT:
            // Whatever the window event was, the flag is read afresh, so minimising and restoring
            // need no cases of their own.
            SetPaused(SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) & SDL_WINDOW_MINIMIZED);
            break;
        // A motion carries the last known state of the left button, which makes a drag a series of
        // held positions.
        case SDL_MOUSEMOTION: FeedPointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            _pointerHeld = event.button.state == SDL_PRESSED;
            FeedPointer(event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT: Input::FeedText({TextEdit::Insert, event.text.text}); break;
        default: break;
    }
}

void MainLoop::HandleKey(const SDL_Event& event) {
    const bool down = event.key.state == SDL_PRESSED;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::FeedBack(down);
    // SDL repeats key-down events while a key is held, so holding Backspace goes on erasing. A
    // repeated Escape changes nothing, as the button is held already.
    if (down && key == SDLK_BACKSPACE) Input::FeedText({TextEdit::Erase});
    if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) Input::FeedText({TextEdit::Submit});
}

void MainLoop::FeedPointer(int x, int y) {
    Input::FeedPointer(Display::FromWindow(glm::vec2(x, y)), _pointerHeld);
}

void MainLoop::SetPaused(bool paused) {
    // Many window events repeat the present state; without this return each would pause or resume
    // the runtime again.
    if (std::exchange(_paused, paused) == paused) return;
    Runtime::Get<Clock>().wall = {LocalTime() + _clockOffset};
    // Keeps the time away out of the next frame's length: ten minutes minimised would otherwise
    // make a frame of 600 seconds.
    _lastFrame = SteadyClock::now();
    // The button may be let go where no event reports it, and the next motion would then still
    // count as held.
    _pointerHeld = false;
    paused ? Runtime::Current().Pause() : Runtime::Current().Resume();
}

} // namespace Engine
