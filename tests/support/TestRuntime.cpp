/*
 * Steps a runtime by hand, a sixtieth of a second per frame, so waits count frames and not clock
 * time. Quitting and restarting both check for errors that no test took, and a restart reuses the
 * options, and with them the saved data.
 */
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Errors.h"

namespace Engine {

constexpr int kFramesPerSecond = 60;

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "quillmont-XXXXXX") {
    // mkdtemp replaces the six X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) Raise("cannot make {}", _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

TestRuntime::TestRuntime(RuntimeOptions options) : _options(std::move(options)) {
    if (_options.dataFolder.empty()) _options.dataFolder = _folder.Path();
    _runtime = std::make_unique<Runtime>(_options);
}

TestRuntime::~TestRuntime() {
    Quit();
}

void TestRuntime::Quit() {
    _runtime->Quit();
    // Counted after the runtime has quit, so that errors raised on the way out fail the test too.
    EXPECT_EQ(TakeErrors(), 0) << "the runtime caught errors; the last: " << Errors::Last();
    _runtime.reset();
    _errorsTaken = 0;
}

void TestRuntime::Restart() {
    Quit();
    _runtime = std::make_unique<Runtime>(_options);
}

void TestRuntime::Frames(int count) {
    for (int i = 0; i < count; ++i) _runtime->Frame(1.0 / kFramesPerSecond);
}

void TestRuntime::Wait(double seconds) {
    // Rounds to whole frames: 0.4 seconds are 24.
    Frames(int(std::lround(seconds * kFramesPerSecond)));
}

bool TestRuntime::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (int frame = 0; frame < limitSeconds * kFramesPerSecond && !condition(); ++frame) Frames();
    return condition();
}

int TestRuntime::TakeErrors() {
    return Errors::Count() - std::exchange(_errorsTaken, Errors::Count());
}

} // namespace Engine
