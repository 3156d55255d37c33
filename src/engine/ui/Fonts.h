#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

/// The typefaces, in the order in which a character is looked for in them.
enum class Typeface : std::uint8_t { Latin, Arabic, Emoji };

struct GlyphId {
    Typeface face = Typeface::Latin;
    std::uint32_t index = 0;
};

struct ShapedGlyph {
    GlyphId id;
    std::size_t character = 0; ///< Index of the first character that it stands for.
    glm::vec2 offset{};        ///< Ems from the pen, Y up.
    float advance = 0;         ///< Ems.
};

/// A glyph's picture: a distance field in alpha, or premultiplied colours for an emoji.
struct GlyphPicture {
    glm::ivec2 pixels{};
    std::vector<std::uint8_t> rgba; ///< Top row first.
    glm::vec2 corner{};             ///< Ems from the pen to the bottom left corner.
    glm::vec2 size{};               ///< Ems.
};

/// Turns characters into glyphs, and glyphs into pictures.
class Fonts {
public:
    /// How far a distance field reaches on either side of a glyph's edge, in ems.
    static constexpr float kFieldReach = 10.0f / 48;

    Fonts();
    ~Fonts();

    /// Joins and orders one line. The glyphs come from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, bool rightToLeft) const;
    GlyphPicture Rasterise(GlyphId glyph) const;

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

} // namespace Engine
