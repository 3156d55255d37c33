#include "engine/core/PrintableText.h"

#include <bit>
#include <optional>

namespace Engine {
namespace {

/// Takes one well-formed character from the front of `text`, or one byte and nothing.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    constexpr char32_t kSmallest[]{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return std::nullopt;
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallest[length] || character > 0x10FFFF || surrogate) return std::nullopt;
    return character;
}

} // namespace

bool IsPrintable(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool separator = c == 0x2028 || c == 0x2029;
    const bool reorders =
        c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    return !control && !separator && !reorders;
}

bool IsPrintableText(std::string_view text) {
    while (!text.empty()) {
        const std::optional<char32_t> character = TakeCharacter(text);
        if (!character || !IsPrintable(*character)) return false;
    }
    return true;
}

std::string PrintableText(std::string_view text, std::size_t limit) {
    std::string kept;
    for (std::size_t count = 0; !text.empty() && (limit == 0 || count < limit);) {
        const std::string_view rest = text;
        const std::optional<char32_t> character = TakeCharacter(text);
        if (!character || !IsPrintable(*character)) continue;
        kept += rest.substr(0, rest.size() - text.size());
        ++count;
    }
    return kept;
}

} // namespace Engine
