#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Corvex {

/// A text from outside, made fit for one line of a log: control characters are written as \xNN.
inline std::string Printable(std::string_view text) {
    constexpr unsigned char kDelete = 0x7F;
    std::string line;
    for (const unsigned char byte : text) {
        line += byte < ' ' || byte == kDelete ? fmt::format("\\x{:02X}", byte) : std::string(1, char(byte));
    }
    return line;
}

} // namespace Corvex
