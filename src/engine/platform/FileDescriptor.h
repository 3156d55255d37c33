#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// An open file or folder, for what streams cannot do: syncing and locking. Failures throw std::system_error.
class FileDescriptor {
public:
    /// `flags` are those of open(2).
    FileDescriptor(const std::filesystem::path& path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    std::string ReadAll();
    void Write(std::string_view bytes);
    void Sync();
    /// False if somebody else holds the lock. It ends with this object, or with the process however that ends.
    bool TryLock();

private:
    int _descriptor;
};

} // namespace Engine
