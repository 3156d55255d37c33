// The files shipped with the game, named by their path inside the asset folders ("models/cash.json").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Assets {

bool Exists(std::string_view name);
/// Where the file lies on disk; raises an error if there is none.
std::string Path(std::string_view name);
std::string Read(std::string_view name);
/// The keys of all files below `folder` that end in `extension`, sorted: their names without either.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace Engine::Assets
