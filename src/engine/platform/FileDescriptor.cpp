/*
 * Owns one descriptor from open to close and turns failed system calls into exceptions, repeating
 * those that a signal interrupted.
 */
#include "engine/platform/FileDescriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Engine {

namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr size_t kChunkBytes = 16384;

template <class Call>
auto Checked(Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

} // namespace

// Close-on-exec keeps a started program from inheriting the descriptor, and the lock with it. A
// failed open throws here, so the destructor never runs without a descriptor.
FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : _descriptor(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, kNewFileMode); })) {}

FileDescriptor::~FileDescriptor() {
    close(_descriptor);
}

std::string FileDescriptor::ReadAll() {
    std::string bytes;
    std::array<char, kChunkBytes> chunk;
    // A count of zero is the end of the file.
    while (const ssize_t count = Checked([&] { return read(_descriptor, chunk.data(), chunk.size()); })) {
        bytes.append(chunk.data(), static_cast<size_t>(count));
    }
    return bytes;
}

void FileDescriptor::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // Fewer bytes may be taken than offered: if 4 of 10 go, the loop offers the other 6.
        const ssize_t count = Checked([&] { return write(_descriptor, bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<size_t>(count));
    }
}

void FileDescriptor::Sync() {
    Checked([this] { return fsync(_descriptor); });
}

bool FileDescriptor::TryLock() {
    // Bypasses Checked because a lock held elsewhere is an answer here, not an error.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) throw std::system_error(errno, std::generic_category());
    return false;
}

} // namespace Engine
