// How failures travel: raised as exceptions, stopped at the edge of the callback that raised them, and counted.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// A broken rule: an absent handle was used, an asset is malformed, an index is out of range.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Raise(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

namespace Errors {
/// Counts an error and writes it to standard error, whether or not the log is on.
void Report(std::string_view message);
int Count();
const std::string& Last();
} // namespace Errors

/// Runs a call so that an error in it ends that call alone.
template <class Call>
void Guard(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Errors::Report(error.what());
    }
}

/// The game's own running commentary, on standard error, when the program was started with `--log`. Nothing written
/// here counts as an error.
namespace Log {
/// The game's own switch, which an office turns off as it starts. `--log` wins over it, so the log shows in every
/// scene.
void SetEnabled(bool enabled);
bool SwitchedOn();
bool Enabled();
void Info(std::string_view message);
void Warning(std::string_view message);
void Problem(std::string_view message);
/// For trouble outside the program that the player must hear of (a full disk, a damaged file): always written.
void Notice(std::string_view message);
int NoticeCount();
} // namespace Log

} // namespace Engine
