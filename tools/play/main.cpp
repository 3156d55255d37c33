/*
 * Runs a session in which each non-blank line of standard input is one command and gets one JSON
 * answer on standard output. A single driver serves the whole session, so later commands act on
 * the state that earlier ones left.
 */
#include <cstdlib>
#include <iostream>

#include "engine/platform/CommandLine.h"
#include "play/Command.h"

namespace Quillmont {
namespace {

PlayOptions OptionsFrom(const CommandLine& flags) {
    if (flags.dataFolder.empty()) throw BadSetting("--data-dir is required, so that no player's save is touched");
    RuntimeOptions runtime{.dataFolder = flags.dataFolder, .log = flags.log};
    runtime.seed = flags.seed.value_or(runtime.seed);
    runtime.wallClock = flags.wallClock.value_or(runtime.wallClock);
    return {.mission = "", .settings = flags.settings, .scene = flags.scene, .runtime = runtime};
}

int RunCommands(const CommandLine& flags) {
    Driver driver(OptionsFrom(flags));
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        const Answer answer = RunCommand(driver, line);
        allOk &= answer["ok"].get<bool>();
        // Without indentation an answer stays on one line, invalid UTF-8 is replaced instead of
        // throwing, and `endl` flushes so that a waiting caller gets it at once.
        std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
    driver.Quit();
    return allOk && driver.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Quillmont

int main(int argc, char** argv) {
    return Engine::RunProgram(argc, argv, "Plays Quillmont by commands on standard input; see docs/driver.md.",
                              Quillmont::RunCommands);
}
