#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play/Driver.h"

namespace Quillmont {

using Answer = nlohmann::ordered_json;

/// One command as it was given, and the fields of its answer.
struct Request {
    /// The argument as a finite number; raises an error if it is none.
    float Number(size_t index) const;
    /// The same for a length of time, in seconds or frames.
    float Duration(size_t index) const;
    Vec2 Point() const { return {Number(0), Number(1)}; }

    Driver& driver;
    std::vector<std::string> arguments;
    Answer& answer;
};

/// Something that `quillmont-play` can be told to do.
struct Command {
    std::string_view name;
    std::string_view usage; ///< Its arguments: "X Y". Two commands may share a name if they take a different number.
    void (*run)(Request&);
};

std::vector<Command> ActionCommands();
std::vector<Command> InspectionCommands();
std::vector<Command> PictureCommands();

/// Runs one line of input. Only a bad setting is thrown; any other failure is in the answer.
Answer RunCommand(Driver& driver, const std::string& line);

inline Answer Coordinates(const Vec3& point) {
    return {point.x, point.y, point.z};
}

} // namespace Quillmont
