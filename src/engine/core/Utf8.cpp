/*
 * Decodes one character per call, using the lead byte's leading ones as the sequence length;
 * `text` must not be empty.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace Engine {

Utf8Character TakeUtf8Character(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr char32_t kSmallest[]{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return {lead, true};
    if (length == 1 || length > 4) return {kReplacement, false};
    // Lead 0xE2 has three leading ones, so the mask 0x0F keeps 2.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in `text`, as it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return {kReplacement, false};
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    if (character > 0x10FFFF) return {kReplacement, false};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return {character, character >= kSmallest[length] && !surrogate};
}

} // namespace Engine
