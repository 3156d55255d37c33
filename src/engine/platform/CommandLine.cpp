/*
 * Reads the command line into a `CommandLine`, runs the program with it and turns exceptions into
 * an error line and an exit status. The option callbacks write into the flags while parsing, so
 * the flags must outlive the parse.
 */
#include "engine/platform/CommandLine.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace Engine {
namespace {

constexpr std::string_view kClockPattern = "yyyy-MM-ddTHH:mm:ss";

void AddFlags(CLI::App& app, CommandLine& flags) {
    const auto addSetting = [&](const std::string& key, const std::string& help) {
        // The key is captured by value because the callback runs during parsing, when the argument
        // of `addSetting` is long gone.
        app.add_option_function<std::string>(
            "--" + key, [&flags, key](const std::string& value) { flags.settings[key] = value; }, help);
    };
    const auto readClock = [&flags](const std::string& text) {
        const std::optional<DateTime> time = DateTime::Parse(text, kClockPattern);
        // A `ValidationError` is also a `ParseError`, so a malformed time ends with the same
        // status as an unknown option.
        if (!time) throw CLI::ValidationError("--clock", "must look like 2027-01-05T10:00:00");
        flags.wallClock = int64_t(time->seconds);
    };
    app.add_option("--data-dir", flags.dataFolder, "Where progress and settings.json are kept");
    addSetting("language", "The language of all texts");
    addSetting("size", "The picture's size in pixels, such as 540x960");
    app.add_option("--scene", flags.scene, "Start in this scene");
    app.add_option("--seed", flags.seed, "The seed of all random draws");
    app.add_option_function<std::string>("--clock", readClock, "The date and time to start at: 2027-01-05T10:00:00");
    app.add_flag("--log", flags.log, "Write the game's own log to standard error");
    app.set_version_flag("--version", Device::Version());
}

int Complain(const std::exception& error, int status) {
    std::cerr << "error: " << error.what() << '\n';
    return status;
}

} // namespace

int RunProgram(int argc, char** argv, const std::string& description,
               const std::function<int(const CommandLine&)>& program) {
    std::signal(SIGXFSZ, SIG_IGN); // A limit on file sizes is then a failed write like any other.
    CLI::App app(description);
    CommandLine flags;
    try {
        AddFlags(app, flags);
        app.parse(argc, argv);
        // Runs inside the `try`, so that exceptions from the program itself also become a message
        // and a status.
        return program(flags);
    } catch (const CLI::Success& request) {
        // CLI11 reports requests for help or the version as exceptions; `exit` prints the text and
        // returns 0. `Success` derives from `ParseError`, so it has to be caught first.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        return Complain(error, BadSetting::kExitStatus);
    } catch (const BadSetting& error) {
        return Complain(error, BadSetting::kExitStatus);
    } catch (const std::exception& error) {
        // Comes last because it would also catch the more specific errors above.
        return Complain(error, EXIT_FAILURE);
    }
}

} // namespace Engine
