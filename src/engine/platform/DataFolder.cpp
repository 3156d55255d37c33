#include "engine/platform/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

constexpr int kFramesBetweenAttempts = 60;

} // namespace

DataFolder::DataFolder() : _path(Runtime::Options().dataFolder) {
    try {
        std::filesystem::create_directories(_path);
        // Locking the folder itself needs no room on the disk and leaves nothing behind.
        if (_lock.emplace(_path, O_RDONLY | O_DIRECTORY).TryLock()) return;
    } catch (const std::system_error& error) {
        Raise("cannot use the data folder {}: {}", _path.string(), error.code().message());
    }
    Raise("the data folder {} is in use by another process", _path.string());
}

std::filesystem::path DataFolder::DefaultPath(const std::string& application) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", application.c_str()), SDL_free);
    if (!path) Raise("there is no folder to keep data in: {}", SDL_GetError());
    return path.get();
}

std::filesystem::path DataFolder::PathOf(std::string_view name) {
    return Runtime::Get<DataFolder>()._path / std::filesystem::path(name).relative_path();
}

bool DataFolder::SetAside(std::string_view name, std::string_view reason) {
    const std::string path = PathOf(name);
    std::error_code error;
    std::string aside = path + ".unreadable";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", path, number);
    }
    std::filesystem::rename(path, aside, error);
    const std::string outcome = error ? "nor can it be moved: " + error.message() : "it is kept as " + aside;
    Log::Notice(fmt::format("{} cannot be read ({}); {}", name, reason, outcome));
    return !error;
}

void WriteRetry::Failed(std::string_view name, std::string_view reason) {
    _framesToWait = kFramesBetweenAttempts;
    if (std::exchange(_reported, true)) return;
    Log::Notice(fmt::format("{} cannot be written ({}); it will be tried again", name, reason));
}

} // namespace Engine
