#include "engine/platform/Files.h"

#include <fcntl.h>

namespace Engine {

namespace {

Files& Self() {
    return Runtime::Get<Files>();
}

void Replace(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path beside = path.string() + ".new";
    try {
        FileDescriptor file(beside, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(content);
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
}

bool Files::Exists(std::string_view name) {
    const std::filesystem::path path = DataFolder::PathOf(name);
    std::error_code unknown;
    return Self()._unwritten.contains(path) || std::filesystem::exists(path, unknown);
}

std::optional<std::string> Files::Read(std::string_view name) {
    const std::filesystem::path path = DataFolder::PathOf(name);
    if (Self()._unwritten.contains(path)) return Self()._unwritten.at(path);
    try {
        return FileDescriptor(path, O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) SetAside(name, error.code().message());
        return std::nullopt;
    }
}

void Files::Write(std::string_view name, std::string content) {
    Self()._unwritten.insert_or_assign(DataFolder::PathOf(name), std::move(content));
}

void Files::SetAside(std::string_view name, std::string_view reason) {
    Self().Commit(); // What the caller read may not have reached the disk yet.
    if (!DataFolder::SetAside(name, reason)) Self()._untouchable.insert(DataFolder::PathOf(name));
}

void Files::Run(Phase phase) {
    if (phase == Phase::Commit && !_unwritten.empty() && _retry.Due()) Commit();
}

void Files::Commit() {
    bool failed = false;
    std::erase_if(_unwritten, [&](const auto& file) {
        const auto& [path, content] = file;
        if (_untouchable.contains(path)) return false;
        try {
            Replace(path, content);
            return true;
        } catch (const std::system_error& error) {
            _retry.Failed(path.filename().string(), error.code().message());
            failed = true;
            return false;
        }
    });
    if (!failed) _retry.Succeeded();
}

} // namespace Engine
