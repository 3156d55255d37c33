/*
 * Owns the runtime of a game and runs it frame by frame for a script. The constructor boots the
 * runtime and writes the save, and `Start` then loads the content and the game on top. Quitting
 * drops the runtime but not the options, so a later `Start` boots a new one. The calls for finger,
 * back key and text feed the input and then run a frame, in which the game can react to it.
 */
#include "play/Driver.h"

#include <cmath>

#include "content/Content.h"
#include "content/scenes/office1/MissionActions.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/kernel/Balance.h"
#include "packages/economy/Configuration.h"
#include "play/ObjectPaths.h"
#include "play/Walker.h"

namespace Quillmont {
namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr double kLongestWalkSeconds = 60;
constexpr float kWalkReach = 6; ///< A walk to the middle of a station ends at its rim, at most this far away.

// Interface objects give the middle of the part that is on the screen, so a button half outside
// can still be tapped. Other objects are projected through the main camera and count only in front
// of it, where z is positive. Empty if there is no such place.
std::optional<Vec2> PlaceOnScreen(const Object& object) {
    const Area screen{{0, 0}, Display::Size()};
    if (const std::optional<Area> rect = UiSystem::ScreenRectOf(object)) {
        return rect->Overlaps(screen) ? std::optional(rect->Within(screen).Center()) : std::nullopt;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreen(object.Position());
    return point.z > 0 && screen.Contains(point) ? std::optional(Vec2(point)) : std::nullopt;
}

} // namespace

Driver::Driver(PlayOptions options) : _options(std::move(options)) {
    Boot();
    PrepareSave();
}

Driver::~Driver() {
    Quit();
}

void Driver::Boot() {
    _runtime = std::make_unique<Runtime>(_options.runtime);
    StartPlatform(_options.settings);
}

void Driver::PrepareSave() {
    if (_options.cash) Store::SetInt(NameOf(RevenueType::moneycurrency), *_options.cash);
    if (_options.gems) Store::SetInt(NameOf(RevenueType::gemcurrency), *_options.gems);
    if (_options.tickets) Store::SetInt(NameOf(RevenueType::skipitcurrency), *_options.tickets);
    for (const std::string& id : _options.owned) Store::SetInt(id, 1);
    if (!_options.mission.empty()) StoreMissionsBefore(EnumNamed<MissionID>(_options.mission));
    if (_options.everythingBought) {
        for (const auto& item : Configuration::Load().GetPlayerInventoryItems()) Store::SetInt(item.Id, 1);
    }
    // These come after the named options, so an entry with the same key wins over the cash or an
    // owned item.
    for (const auto& [key, value] : _options.store) Store::Set(key, value);
    for (const auto& [name, content] : _options.files) Files::Write(name, content);
}

void Driver::Start() {
    if (std::exchange(_started, true)) return;
    // The constructor's runtime is used the first time. After a quit there is none, and the new
    // one goes without `PrepareSave`, so the progress in the save is not overwritten.
    if (!_runtime) Boot();
    RegisterContent();
    StartGame(_options.scene);
    Frames(); // The first thing a player sees is a finished frame.
}

void Driver::Pause() {
    if (!std::exchange(_paused, true)) _runtime->Pause();
}

void Driver::Resume() {
    if (std::exchange(_paused, false)) _runtime->Resume();
}

void Driver::Restart() {
    Quit();
    Start();
}

void Driver::RestartAround(const std::function<void()>& interlude) {
    Quit();
    interlude();
    Start();
}

void Driver::KillAndRestart() {
    ShutDown();
    Start();
}

void Driver::Quit() {
    if (!_runtime) return;
    _runtime->Quit();
    ShutDown();
}

void Driver::ShutDown() {
    // The next runtime takes up the wall clock where this one leaves it, so a restart does not
    // turn back time. It has to be read while the runtime is still there.
    _options.runtime.wallClock = std::llround(Time::WallClock().seconds);
    // The sum must be stored before the reset, since `ErrorCount` leaves out the live count once
    // there is no runtime.
    _earlierErrors = ErrorCount();
    _runtime.reset();
    // With `_started` still set the next `Start` would return at once.
    _started = _paused = false;
}

int Driver::ErrorCount() const {
    return _earlierErrors + (_runtime ? Errors::Count() : 0);
}

void Driver::Frames(int count) {
    if (_paused) {
        // Time passes for the wall clock alone: 90 frames move it by 1.5 seconds.
        Runtime::Get<Clock>().wall = Time::WallClock() + count * kFrameSeconds;
        return;
    }
    for (int i = 0; i < count; ++i) _runtime->Frame(kFrameSeconds);
    Settings::Check();
}

void Driver::Wait(double seconds) {
    Frames(int(std::lround(seconds * kFramesPerSecond)));
}

bool Driver::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before each frame and once more after the last, so one that holds
    // already costs no frame. A limit of 8 seconds allows 480 frames.
    for (int frame = 0; frame < limitSeconds * kFramesPerSecond; ++frame) {
        if (condition()) return true;
        Frames();
    }
    return condition();
}

void Driver::Press(Vec2 point) {
    Input::FeedPointer(point, true);
    Frames();
}

void Driver::Move(Vec2 point) {
    Input::FeedPointer(point, Input::PointerHeld());
    Frames();
}

void Driver::Release() {
    Input::FeedPointer(Input::PointerPosition(), false);
    Frames();
}

void Driver::Tap(Vec2 point) {
    // A finger left down by an earlier press is lifted first, so that the tap begins with a new
    // touch.
    if (Input::PointerHeld()) Release();
    Press(point);
    Release();
}

void Driver::Tap(std::string_view path) {
    const Object& object = Find(path);
    if (!object.IsActiveInHierarchy()) Raise("{} is hidden", path);
    const std::optional<Vec2> place = PlaceOnScreen(object);
    if (!place) Raise("{} is not on screen", path);
    Tap(*place);
}

void Driver::Back() {
    // The key is down for one frame and up for the next, so a later call is a new press.
    for (const bool held : {true, false}) {
        Input::FeedBack(held);
        Frames();
    }
}

void Driver::Type(std::string text) {
    if (!Input::TextEntry()) Raise("no text field has the focus");
    Input::FeedText({TextEdit::Replace, std::move(text)});
    Input::FeedText({TextEdit::Submit});
    Frames();
}

void Driver::WalkTo(const Vec3& point) {
    if (!NavMesh::Current().Nearest(Flat(point), kWalkReach))
        Raise("nothing near {}, {} is walkable", point.x, point.z);
    if (Walker(*this).WalkTo(point, kLongestWalkSeconds)) return;
    const Ref<Object> player = Walker::FindPlayer();
    const Vec3 reached = player ? player->Position() : kZero;
    Raise("the walk to {:.1f}, {:.1f} ended at {:.1f}, {:.1f}", point.x, point.z, reached.x, reached.z);
}

void Driver::StandIn(std::string_view path, double seconds) {
    WalkTo(path);
    Wait(seconds);
}

Object& Driver::Find(std::string_view path) const {
    return ObjectAt(path);
}

std::string Driver::TextOf(std::string_view path) const {
    const Ref<Text> text = Find(path).FindInChildren<Text>();
    if (!text) Raise("{} has no text", path);
    return text->GetText();
}

bool Driver::Sees(std::string_view text) const {
    // The text must match as a whole: "Buy" does not find "Buy now".
    return std::ranges::any_of(UiSystem::VisibleItems(),
                               [text](const VisibleItem& item) { return item.text == text && !item.clipped; });
}

int Driver::Cash() const {
    return int(Balance::GetCash());
}

int Driver::Gems() const {
    return int(Balance::GetGem());
}

int Driver::Tickets() const {
    return int(Balance::GetTicket());
}

void Driver::Screenshot(const std::string& file) {
    // Draws the state as it is; no frame runs, so no game time passes.
    _runtime->Draw();
    Display::Capture().SavePng(file);
}

} // namespace Quillmont
