// Markup for log lines, for viewers that render it.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Corvex::LogExtension {

inline std::string Bold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

inline std::string Italic(std::string_view text) {
    return fmt::format("<i>{}</i>", text);
}

/// `color` is a name or a code.
inline std::string Color(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

inline std::string Size(std::string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

} // namespace Corvex::LogExtension
