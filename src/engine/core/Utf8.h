// Reading UTF-8 one character at a time, for texts that may come from outside.
#pragma once

#include <string_view>

namespace Engine {

struct Utf8Character {
    char32_t value;  ///< U+FFFD where the bytes hold no character at all.
    bool wellFormed; ///< False also for an overlong form or a surrogate, which still have a value.
};

/// Removes the first character from `text`, or a single byte that starts none, and returns it.
Utf8Character TakeUtf8Character(std::string_view& text);

} // namespace Engine
