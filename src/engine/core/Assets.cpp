/*
 * Finds shipped files by searching a list of folders in order. Exists, Path and Read share Locate,
 * so they agree on which file a name means, while List merges the keys of all folders.
 */
#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ProgramFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct AssetFolders {
    AssetFolders() {
        const std::vector<std::string>& given = Runtime::Options().assetFolders;
        all.assign(given.begin(), given.end());
        // Given folders replace the defaults entirely. Otherwise a program in /game/bin uses
        // /game/assets and then /game/generated.
        if (!all.empty()) return;
        const fs::path base = (fs::path(ProgramFolder()) / "..").lexically_normal();
        all = {base / "assets", base / "generated"};
    }

    std::vector<fs::path> all;
};

// The first folder that has the file wins, so an earlier folder overrides a later one.
std::optional<fs::path> Locate(std::string_view name) {
    for (const fs::path& folder : Runtime::Get<AssetFolders>().all) {
        if (fs::is_regular_file(folder / name)) return folder / name;
    }
    return std::nullopt;
}

} // namespace

bool Assets::Exists(std::string_view name) {
    return Locate(name).has_value();
}

std::string Assets::Path(std::string_view name) {
    const auto path = Locate(name);
    if (!path) Raise("{}: there is no such asset", name);
    return path->string();
}

std::string Assets::Read(std::string_view name) {
    std::ifstream file(Path(name), std::ios::binary);
    if (!file) Raise("{}: cannot be read", name);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // The set sorts the keys and drops repeats from several folders. For "sounds" and ".ogg",
    // sounds/ui/click.ogg gives "ui/click".
    std::set<std::string> keys;
    for (const fs::path& base : Runtime::Get<AssetFolders>().all) {
        // Iterating over a missing directory would throw, and a folder need not have every
        // subfolder.
        if (!fs::is_directory(base / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(base / folder)) {
            if (entry.path().extension() != extension) continue;
            keys.insert(entry.path().lexically_relative(base / folder).replace_extension().generic_string());
        }
    }
    return {keys.begin(), keys.end()};
}

} // namespace Engine
