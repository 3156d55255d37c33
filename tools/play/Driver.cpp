#include "play/Driver.h"

#include <cmath>

#include "content/Content.h"
#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "play/ObjectPaths.h"

namespace Quillmont {
namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr std::string_view kCashKey = "moneycurrency";
constexpr std::string_view kGemsKey = "gemcurrency";
constexpr std::string_view kTicketsKey = "skipitcurrency";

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
    if (_options.cash) Store::SetInt(kCashKey, *_options.cash);
    if (_options.gems) Store::SetInt(kGemsKey, *_options.gems);
    if (_options.tickets) Store::SetInt(kTicketsKey, *_options.tickets);
    for (const std::string& id : _options.owned) Store::SetInt(id, 1);
    for (const auto& [key, value] : _options.store) Store::Set(key, value);
    for (const auto& [name, content] : _options.files) Files::Write(name, content);
}

void Driver::Start() {
    if (std::exchange(_started, true)) return;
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
    _runtime->Quit();
    KillAndRestart();
}

void Driver::KillAndRestart() {
    _options.runtime.wallClock = std::llround(Time::WallClock().seconds);
    _earlierErrors = ErrorCount();
    _runtime.reset();
    _started = _paused = false;
    Boot();
    Start();
}

void Driver::Quit() {
    if (!_runtime) return;
    _runtime->Quit();
    _earlierErrors = ErrorCount();
    _runtime.reset();
}

int Driver::ErrorCount() const {
    return _earlierErrors + (_runtime ? Errors::Count() : 0);
}

void Driver::Frames(int count) {
    if (_paused) {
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
    if (Input::PointerHeld()) Release();
    Press(point);
    Release();
}

void Driver::Back() {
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

Object& Driver::Find(std::string_view path) const {
    return ObjectAt(path);
}

int Driver::Cash() const {
    return Store::GetInt(kCashKey);
}

int Driver::Gems() const {
    return Store::GetInt(kGemsKey);
}

int Driver::Tickets() const {
    return Store::GetInt(kTicketsKey);
}

void Driver::Screenshot(const std::string& file) {
    _runtime->Draw();
    Display::Capture().SavePng(file);
}

} // namespace Quillmont
