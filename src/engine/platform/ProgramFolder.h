#pragma once

#include <string>

namespace Engine {

/// The folder that holds the running program.
std::string ProgramFolder();

} // namespace Engine
