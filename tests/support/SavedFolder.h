// Data folders kept as fixtures, which the game wrote as a player left it.
#pragma once

#include <filesystem>

#include "engine/platform/ProgramFolder.h"
#include "support/TestRuntime.h"

namespace Quillmont {

/// A copy of the fixture's folder, so that playing it leaves the fixture as it was.
class CopiedSave : public TemporaryFolder {
public:
    explicit CopiedSave(const char* name) {
        const std::filesystem::path from = ProgramFolder() + "/../fixtures/saves/" + name;
        for (const auto& file : std::filesystem::directory_iterator(from)) {
            std::filesystem::copy_file(file.path(), std::filesystem::path(Path()) / file.path().filename());
        }
    }
};

} // namespace Quillmont
