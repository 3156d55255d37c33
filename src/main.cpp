/*
 * Hands the command line to the engine, which is given `RunGame` to run the game. `RunGame` builds
 * the runtime, then the platform, content, window loop and audio, starts the scene and stays in
 * the loop until it ends.
 */
#include <cstdlib>
#include <random>

#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Platform.h"

namespace Quillmont {
namespace {

constexpr const char* kTitle = "Quillmont";

int RunGame(const CommandLine& flags) {
    // Declared before the loop, so it is destroyed after it. Each flag left out gets a default.
    Runtime runtime(
        {.dataFolder = flags.dataFolder.empty() ? DataFolder::DefaultPath(kTitle).string() : flags.dataFolder,
         .seed = flags.seed.value_or(std::random_device()()),
         .wallClock = flags.wallClock.value_or(int64_t(MainLoop::LocalTime())),
         .log = flags.log});
    StartPlatform(flags.settings);
    RegisterContent();
    MainLoop loop(kTitle);
    Audio::OpenDevice();
    StartGame(flags.scene);
    loop.Run();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Quillmont

int main(int argc, char** argv) {
    return Engine::RunProgram(argc, argv, "Run an office: carry paper, collect cash, grow.", Quillmont::RunGame);
}
