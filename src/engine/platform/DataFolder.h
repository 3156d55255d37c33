#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/FileDescriptor.h"

namespace Engine {

/// The folder that holds everything a player keeps. One runtime has it at a time: a second one is refused.
class DataFolder {
public:
    DataFolder();

    /// Where the device wants an application of this name to keep its data.
    static std::filesystem::path DefaultPath(const std::string& application);

    static std::filesystem::path PathOf(std::string_view name);
    /// Renames a file that cannot be used, to a name that is still free, and reports it. False if that failed.
    static bool SetAside(std::string_view name, std::string_view reason);
    /// The same for files that belong together, such as a store and its logs: those that exist are renamed alike, and
    /// reported once under the first name.
    static bool SetAside(std::initializer_list<std::string_view> names, std::string_view reason);

private:
    std::filesystem::path _path;
    std::optional<FileDescriptor> _lock;
};

/// Paces the attempts at a write that keeps failing, and reports each spell of failures once.
class WriteRetry {
public:
    /// Asked once a frame while there is something to write.
    bool Due() { return --_framesToWait <= 0; }
    void Succeeded() { *this = {}; }
    void Failed(std::string_view name, std::string_view reason);

private:
    int _framesToWait = 0;
    bool _reported = false;
};

} // namespace Engine
