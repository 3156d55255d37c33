/*
 * Turns a line of text into a call on the driver and a JSON answer. The line is split into words,
 * a command is chosen by its name and number of arguments, and it gets a `Request` to read the
 * arguments from and to write its fields to. Errors raised on the way become fields of the answer.
 */
#include "play/Command.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace Quillmont {
namespace {

constexpr float kLongestDuration = 1e7f; // Its frames still fit an int.

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // Skipping the blanks before the test keeps spaces at the end of a line from counting as one
    // more, empty word.
    while (!(stream >> std::ws).eof()) {
        if (!(stream >> std::quoted(words.emplace_back()))) Raise("a quote is not closed");
    }
    return words;
}

Command Choose(const std::string& name, size_t argumentCount) {
    std::vector<std::string> usages;
    for (const auto& group : {ActionCommands(), InspectionCommands(), PictureCommands()}) {
        for (const Command& command : group) {
            // The words of the usage are counted, so "X Y" stands for two arguments and `tap 10
            // 20` is told from `tap PATH`.
            if (command.name != name) continue;
            if (Words(std::string(command.usage)).size() == argumentCount) return command;
            usages.push_back(fmt::format("{} {}", name, command.usage));
        }
    }
    if (usages.empty()) Raise("there is no command {}", name);
    Raise("usage: {}", fmt::join(usages, ", or "));
}

void Run(Driver& driver, const std::string& line, Answer& answer) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) Raise("there is no command on this line");
    const Command command = Choose(words.front(), words.size() - 1);
    // These two write to the save, which the game must not have started on yet.
    if (command.name != "set" && command.name != "skip") driver.Start();
    Request request{driver, {words.begin() + 1, words.end()}, answer};
    command.run(request);
}

} // namespace

float Request::Number(size_t index) const {
    const std::string& text = arguments.at(index);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must reach the end of the text, so "12px" is refused.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number)) Raise("{} is not a number", text);
    return number;
}

float Request::Duration(size_t index) const {
    const float duration = Number(index);
    if (duration < 0 || duration > kLongestDuration) Raise("{} is not from 0 to {}", duration, kLongestDuration);
    return duration;
}

Answer RunCommand(Driver& driver, const std::string& line) {
    Answer answer = {{"ok", true}};
    try {
        Run(driver, line, answer);
    } catch (const BadSetting&) {
        throw;
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    answer["errors"] = driver.ErrorCount();
    return answer;
}

} // namespace Quillmont
