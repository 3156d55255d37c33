#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Settings.h"

namespace Engine {

/// The flags that the game and its tools share. What was not given is empty.
struct CommandLine {
    std::string dataFolder;
    std::string scene;
    std::optional<uint64_t> seed;
    std::optional<int64_t> wallClock; ///< Local time, in seconds since 1970.
    bool log = false;
    Settings::Overrides settings;
};

/// The body of a `main`: reads the flags and runs the program. A failure becomes one line on standard error and an exit
/// status: 2 for a bad flag or setting, otherwise 1.
int RunProgram(int argc, char** argv, const std::string& description,
               const std::function<int(const CommandLine&)>& program);

} // namespace Engine
