/*
 * Checks or filters UTF-8 text one character at a time. TakeUtf8Character shortens the view it is
 * given, which is what moves both loops forward.
 */
#include "engine/core/PrintableText.h"

#include "engine/core/Utf8.h"

namespace Engine {

bool IsPrintable(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool separator = c == 0x2028 || c == 0x2029;
    const bool reorders =
        c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    return !control && !separator && !reorders;
}

// Empty text passes.
bool IsPrintableText(std::string_view text) {
    while (!text.empty()) {
        const Utf8Character character = TakeUtf8Character(text);
        if (!character.wellFormed || !IsPrintable(character.value)) return false;
    }
    return true;
}

std::string PrintableText(std::string_view text, std::size_t limit) {
    std::string kept;
    for (std::size_t count = 0; !text.empty() && (limit == 0 || count < limit);) {
        const std::string_view rest = text;
        const Utf8Character character = TakeUtf8Character(text);
        // Dropped characters do not count towards `limit`.
        if (!character.wellFormed || !IsPrintable(character.value)) continue;
        // The bytes just taken are the difference between the two views, so a kept character is
        // copied as it was written.
        kept += rest.substr(0, rest.size() - text.size());
        ++count;
    }
    return kept;
}

} // namespace Engine
