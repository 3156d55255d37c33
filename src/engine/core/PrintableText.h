// What may stand in a line of text that comes from outside: a name the player types, a link from a server.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// No control character, no line or paragraph separator, and nothing that reorders the text around it, with which a
/// name or a link could pose as another.
bool IsPrintable(char32_t character);
/// Whether `text` is well-formed UTF-8 of printable characters only.
bool IsPrintableText(std::string_view text);
/// `text` without its malformed bytes and unprintable characters, and cut to `limit` characters unless that is 0.
std::string PrintableText(std::string_view text, std::size_t limit = 0);

} // namespace Engine
