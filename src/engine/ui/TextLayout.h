#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Fonts.h"

namespace Engine {

/// What becomes of a text that does not fit even at its smallest size.
enum class Overflow {
    Spill,
    Ellipsis, ///< It ends early, in "…".
    ShowEnd,  ///< It spills at its beginning, so that the caret stays in view.
};

/// What decides where the glyphs of a text go.
struct TextFrame {
    glm::vec2 room{};
    float size = 20;
    float smallestSize = 20;
    bool wrap = false;
    Overflow overflow = Overflow::Spill;
    bool colorTags = true;
    bool preferRightToLeft = false; ///< Settles paragraphs that mix both directions.
    bool persianDigits = false;     ///< Draws 0 to 9 as Persian digits; the text itself keeps them.
    glm::vec2 alignment{0.5f};      ///< 0 is left or bottom, 1 is right or top.

    bool operator==(const TextFrame&) const = default;
};

struct PlacedGlyph {
    GlyphId id;
    glm::vec2 pen{};           ///< From the room's bottom left corner.
    std::size_t character = 0; ///< Index into the text without its tags.
    std::optional<glm::vec4> color;
};

/// A text broken into lines, shrunk as far as needed and allowed, and placed in its room.
struct TextLayout {
    TextLayout() = default;
    TextLayout(const Fonts& fonts, std::string_view text, const TextFrame& frame);

    std::vector<PlacedGlyph> glyphs; ///< Line by line, each from left to right.
    float size = 0;
    int lineCount = 0;
    std::size_t characterCount = 0;
    glm::vec2 extent{};
    glm::vec2 caret{}; ///< The middle of the last line's trailing end.
    bool clipped = false;
};

/// Malformed bytes become replacement characters.
std::u32string DecodeUtf8(std::string_view text);
/// The first `count` characters of a text.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

} // namespace Engine
