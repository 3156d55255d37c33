#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// A prepared save, and how to start on it.
struct PlayOptions {
    std::optional<int> cash;
    std::optional<int> gems;
    std::optional<int> tickets;
    std::vector<std::string> owned; ///< Inventory ids.
    std::string mission = "End";    ///< Every mission before it is done; empty for a new game.
    bool everythingBought = false;  ///< Owns every item that the economy knows.
    Store::Entries store;
    std::map<std::string, std::string> files; ///< In the data folder, by name.
    Settings::Overrides settings;             ///< Such as {"language", "Persian"}.
    std::string scene = "Office1";            ///< Empty to begin with the intro.
    RuntimeOptions runtime;
};

/// Plays the real game with no window, at 60 frames per game second and as fast as the machine allows. It acts only
/// through the finger, the back key and typed text. Whatever cannot be done raises an error.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Prepares the save; the store may still be written until `Start`.
    explicit Driver(PlayOptions options);
    ~Driver();

    void Start();
    bool Started() const { return _started; }
    /// While paused no frames run, and only the wall clock moves.
    void Pause();
    void Resume();
    /// Quits and starts anew on the same data folder.
    void Restart();
    /// The same, with something done in between, while there is no runtime.
    void RestartAround(const std::function<void()>& interlude);
    /// Starts anew with no chance to save.
    void KillAndRestart();
    void Quit();
    /// Counts across restarts.
    int ErrorCount() const;
    const PlayOptions& Options() const { return _options; }

    void Frames(int count = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false if it did not within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    // The finger, in pixels from the top left; a frame each.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    /// Taps the object's place on screen, so whatever covers it gets the tap.
    void Tap(std::string_view path);
    void Back();
    /// Replaces the focused field's text and ends the edit.
    void Type(std::string text);

    /// Steers the joystick along a walkable path and lets go; gives up after 60 seconds.
    void WalkTo(const Vec3& point);
    void WalkTo(std::string_view path) { WalkTo(Find(path).Position()); }
    /// Walks there and stands still for a while.
    void StandIn(std::string_view path, double seconds = 3);

    /// By whole path, or by the fewest names that tell it apart ("printer_100/price"); shown objects come first.
    Object& Find(std::string_view path) const;
    /// The text on that object, or the first one below it.
    std::string TextOf(std::string_view path) const;
    /// Whether the player can read this text, whole, somewhere in view.
    bool Sees(std::string_view text) const;
    int Cash() const;
    int Gems() const;
    int Tickets() const;

    void Screenshot(const std::string& file);

private:
    void Boot();
    void ShutDown();
    void PrepareSave();

    PlayOptions _options;
    std::unique_ptr<Runtime> _runtime;
    int _earlierErrors = 0;
    bool _started = false;
    bool _paused = false;
};

} // namespace Quillmont
