#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace Engine {

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// A runtime on a fresh data folder, at 60 frames a second. Fails the test on any error that it did not take.
class TestRuntime {
public:
    explicit TestRuntime(RuntimeOptions options = {});
    ~TestRuntime();

    void Frames(int count = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false if it did not within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);
    /// Quits and starts anew on the same data folder.
    void Restart();
    /// How many errors were caught since the last call. They no longer fail the test.
    int TakeErrors();

    /// Builds a tree at the top of the scene, as a template would.
    Object& Spawn(std::function<void(Object&)> build) { return Instantiate({"object", std::move(build)}); }
    const std::string& DataFolder() const { return _options.dataFolder; }

private:
    void Quit();

    TemporaryFolder _folder;
    RuntimeOptions _options;
    std::unique_ptr<Runtime> _runtime;
    int _errorsTaken = 0;
};

} // namespace Engine
