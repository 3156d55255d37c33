/*
 * Claims the folder for saved data, moves unusable files in it out of the way, and paces repeated
 * writes. The constructor creates the folder and holds a lock on it for as long as the object
 * lives. The static calls find that object through the runtime, and PathOf places each name under
 * its path.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <vector>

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
    // Reached only when TryLock returns false, as its errors are thrown and end in the catch
    // above.
    Raise("the data folder {} is in use by another process", _path.string());
}

std::filesystem::path DataFolder::DefaultPath(const std::string& application) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", application.c_str()), SDL_free);
    if (!path) Raise("there is no folder to keep data in: {}", SDL_GetError());
    return path.get();
}

std::filesystem::path DataFolder::PathOf(std::string_view name) {
    // The leading slash is dropped, since appending an absolute path would replace the folder:
    // "/a/b" becomes a/b under it.
    return Runtime::Get<DataFolder>()._path / std::filesystem::path(name).relative_path();
}

bool DataFolder::SetAside(std::string_view name, std::string_view reason) {
    return SetAside({name}, reason);
}

bool DataFolder::SetAside(std::initializer_list<std::string_view> names, std::string_view reason) {
    std::error_code error;
    const auto exists = [](const std::string& path) {
        std::error_code unknown;
        return std::filesystem::exists(path, unknown);
    };
    const auto asideOf = [](std::string_view name, int number) {
        const std::string path = PathOf(name);
        return number == 1 ? path + ".unreadable" : fmt::format("{}.unreadable-{}", path, number);
    };
    std::vector<std::string_view> present;
    std::ranges::copy_if(names, std::back_inserter(present),
                         [&](std::string_view name) { return exists(PathOf(name)); });
    if (present.empty()) present.push_back(*names.begin()); // Whose rename then tells what is wrong.
    // One number serves the whole group, absent files included: if "a.unreadable" is taken and
    // "b.unreadable" is free, both move to "-2" and still match.
    int number = 1;
    while (std::ranges::any_of(names, [&](std::string_view name) { return exists(asideOf(name, number)); })) ++number;
    for (const std::string_view name : present) {
        // The first failure stops the remaining renames; files already moved stay moved.
        if (!error) std::filesystem::rename(PathOf(name), asideOf(name, number), error);
    }
    const std::string outcome =
        error ? "nor can it be moved: " + error.message() : "it is kept as " + asideOf(present.front(), number);
    Log::Notice(fmt::format("{} cannot be read ({}); {}", present.front(), reason, outcome));
    return !error;
}

void WriteRetry::Failed(std::string_view name, std::string_view reason) {
    // Due counts this down by one a call, so the 60th call after a failure is the next to return
    // true.
    _framesToWait = kFramesBetweenAttempts;
    if (std::exchange(_reported, true)) return;
    Log::Notice(fmt::format("{} cannot be written ({}); it will be tried again", name, reason));
}

} // namespace Engine
