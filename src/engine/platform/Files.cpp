/*
 * Holds written files in memory until the store has their contents, then replaces them on disk.
 * Write puts a name in both _unwritten and _unjournaled; Unjournaled hands those contents out,
 * Journaled clears the names, and PutInPlace writes what is left without a mark. Each name in
 * _unjournaled therefore needs its entry in _unwritten.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>

#include <algorithm>

namespace Engine {

namespace {

Files& Self() {
    return Runtime::Get<Files>();
}

/// The same file has one name, however it is written.
std::string NameOf(std::string_view name) {
    // "/saves/./a" and "saves/a" both become "saves/a".
    return std::filesystem::path(name).relative_path().lexically_normal().string();
}

void Replace(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path beside = path.string() + ".new";
    try {
        FileDescriptor file(beside, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(content);
        // Synced before the rename, or a power cut could leave the final name on incomplete
        // content. The folder's own sync below makes the rename last.
        file.Sync();
        std::filesystem::rename(beside, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        std::filesystem::remove(beside, ignored);
        throw;
    }
    FileDescriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace

Files::Files() {
    Runtime::Get<DataFolder>(); // Made first, so that its lock outlasts us.
    // Recovered contents are not marked as unjournaled, so the next PutInPlace may write them at
    // once.
    _unwritten = std::exchange(Runtime::Get<Store>()._recovered, {});
}

bool Files::Exists(std::string_view name) {
    std::error_code unknown;
    return Self()._unwritten.contains(NameOf(name)) || std::filesystem::exists(DataFolder::PathOf(name), unknown);
}

std::optional<std::string> Files::Read(std::string_view name) {
    const Store::Contents& unwritten = Self()._unwritten;
    if (const auto found = unwritten.find(NameOf(name)); found != unwritten.end()) return found->second;
    try {
        return FileDescriptor(DataFolder::PathOf(name), O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) SetAside(name, error.code().message());
        return std::nullopt;
    }
}

void Files::Write(std::string_view name, std::string content) {
    Self()._unwritten.insert_or_assign(NameOf(name), std::move(content));
    // Marked again even if earlier content was journaled, which holds the file back until the new
    // content is too. Of two writes in between, only the last is kept.
    Self()._unjournaled.insert(NameOf(name));
}

void Files::SetAside(std::string_view name, std::string_view reason) {
    Files& self = Self();
    const std::string key = NameOf(name);
    // What the caller read may not have reached the disk yet. It is kept, though not as part of any frame.
    if (const auto unwritten = self._unwritten.extract(key)) {
        // Must go along with the extracted entry, or Unjournaled would throw when it looks the
        // name up.
        self._unjournaled.erase(key);
        try {
            Replace(DataFolder::PathOf(name), unwritten.mapped());
        } catch (const std::system_error& error) {
            self._retry.Failed(key, error.code().message());
        }
    }
    Runtime::Get<Store>()._settled.insert(key);
    if (!DataFolder::SetAside(name, reason)) self._untouchable.insert(key);
}

Store::Contents Files::Unjournaled() const {
    Store::Contents contents;
    for (const std::string& name : _unjournaled) {
        if (!_untouchable.contains(name)) contents.emplace(name, _unwritten.at(name));
    }
    return contents;
}

void Files::Journaled(const Store::Contents& contents) {
    // Only names are compared, so no Write may come between Unjournaled and this call.
    for (const auto& [name, content] : contents) _unjournaled.erase(name);
}

Store::Keys Files::PutInPlace(bool paced) {
    Store::Keys placed;
    const bool due = std::ranges::any_of(_unwritten, [&](const auto& file) {
        return !_unjournaled.contains(file.first) && !_untouchable.contains(file.first);
    });
    // Due is asked last because asking counts down the wait, which should run only while a file is
    // ready.
    if (!due || (paced && !_retry.Due())) return placed;
    bool failed = false;
    std::erase_if(_unwritten, [&](const auto& file) {
        const auto& [name, content] = file;
        if (_unjournaled.contains(name) || _untouchable.contains(name)) return false;
        try {
            Replace(DataFolder::PathOf(name), content);
            placed.insert(name);
            return true;
        } catch (const std::system_error& error) {
            // The file stays in _unwritten for a later attempt, and the others are still tried.
            // One failure is enough to keep the retry from being reset below.
            _retry.Failed(name, error.code().message());
            failed = true;
            return false;
        }
    });
    if (!failed) _retry.Succeeded();
    return placed;
}

} // namespace Engine
