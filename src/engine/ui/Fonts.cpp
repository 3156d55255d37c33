/*
 * Shapes lines of text and draws single glyphs with FreeType and Raqm. Shape gives every character
 * a typeface, lets Raqm join and order the line, and returns glyphs measured in ems; their ids are
 * what Rasterise takes. Both share the faces whose pixel sizes the constructor fixes once, and
 * divide by a face's own pixels per em, so that glyphs from differently sized fonts fit together.
 * Rasterise overwrites the glyph slot of a shared face, so although const it must not run on two
 * threads at once.
 */
#include "engine/ui/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <raqm.h>

#include "engine/core/Assets.h"

namespace Engine {
namespace {

constexpr int kFieldPixelsPerEm = 48;
constexpr float kFixedPointOne = 64;
constexpr int kEmojiReduction = 2;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kFirstPictograph = 0x1F000;
// In the order of Typeface, whose values index this list and the opened faces.
constexpr std::array kFiles{"Quicksand-Bold.ttf", "NotoSansArabic-Bold.ttf", "NotoColorEmoji.ttf"};

/// Joiners and selectors must be shaped together with the character before them.
bool ClingsToPrevious(char32_t c) {
    return c == 0x200C || c == 0x200D || c == kEmojiSelector || c == 0x20E3;
}

void CopyField(const FT_Bitmap& bitmap, GlyphPicture& picture) {
    picture.pixels = {bitmap.width, bitmap.rows};
    // Rows are found through the pitch, since they may be padded beyond the width.
    for (int y = 0; y < picture.pixels.y; ++y)
        for (int x = 0; x < picture.pixels.x; ++x)
            picture.rgba.insert(picture.rgba.end(), {0, 0, 0, bitmap.buffer[y * bitmap.pitch + x]});
}

/// Emoji come far larger than any text is drawn, and would shimmer unless averaged down.
void CopyReducedColours(const FT_Bitmap& bitmap, GlyphPicture& picture) {
    // The division drops an odd last row or column: 137 by 128 pixels become 68 by 64.
    picture.pixels = glm::ivec2{bitmap.width, bitmap.rows} / kEmojiReduction;
    // FreeType stores blue, green, red, alpha; taking channels 2, 1, 0, 3 writes red first.
    for (int y = 0; y < picture.pixels.y; ++y)
        for (int x = 0; x < picture.pixels.x; ++x)
            for (int channel : {2, 1, 0, 3}) {
                int sum = 0;
                for (int row = y * kEmojiReduction; row < (y + 1) * kEmojiReduction; ++row)
                    for (int column = x * kEmojiReduction; column < (x + 1) * kEmojiReduction; ++column)
                        sum += bitmap.buffer[row * bitmap.pitch + column * 4 + channel];
                picture.rgba.push_back(static_cast<std::uint8_t>(sum / (kEmojiReduction * kEmojiReduction)));
            }
}

} // namespace

struct Fonts::Faces {
    FT_Library library = nullptr;
    std::array<FT_Face, kFiles.size()> all{};

    // Also closes every face opened from the library, so none is released by itself.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Of(Typeface face) const { return all[static_cast<std::size_t>(face)]; }
    Typeface NameOf(FT_Face face) const { return static_cast<Typeface>(std::ranges::find(all, face) - all.begin()); }
    bool Has(Typeface face, char32_t c) const { return FT_Get_Char_Index(Of(face), c) != 0; }

    // A pictograph, or a character before the emoji selector, is looked for among the emoji first:
    // U+2764 followed by U+FE0F becomes an emoji if that font has it. When no typeface has the
    // character, Latin supplies its glyph 0, the sign for a missing one.
    Typeface Choose(char32_t c, char32_t next) const {
        if ((c >= kFirstPictograph || next == kEmojiSelector) && Has(Typeface::Emoji, c)) return Typeface::Emoji;
        for (Typeface face : {Typeface::Latin, Typeface::Arabic, Typeface::Emoji})
            if (Has(face, c)) return face;
        return Typeface::Latin;
    }
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&_faces->library)) throw std::runtime_error("The font library cannot be started");
    // 10 / 48 em at 48 pixels per em is 10 pixels. The "bsdf" module makes fields from bitmaps.
    const FT_Int spread = static_cast<FT_Int>(std::lround(kFieldReach * kFieldPixelsPerEm));
    FT_Property_Set(_faces->library, "bsdf", "spread", &spread);
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        const std::string path = Assets::Path(std::string("fonts/") + kFiles[i]);
        FT_Face& face = _faces->all[i];
        if (FT_New_Face(_faces->library, path.c_str(), 0, &face))
            throw std::runtime_error(path + ": the font cannot be read");
        // A font of bitmaps alone cannot be scaled, so its first stored size is taken.
        if (FT_IS_SCALABLE(face))
            FT_Set_Pixel_Sizes(face, 0, kFieldPixelsPerEm);
        else
            FT_Select_Size(face, 0);
    }
}

Fonts::~Fonts() = default;

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view line, bool rightToLeft) const {
    if (line.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper{raqm_create(), &raqm_destroy};
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_language(shaper.get(), "fa", 0, line.size());
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_COLOR);
    Typeface face = Typeface::Latin;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A joiner keeps the face of the character before it, because a change of face would split
        // the run and break up a joined emoji.
        if (!ClingsToPrevious(line[i])) face = _faces->Choose(line[i], i + 1 < line.size() ? line[i + 1] : 0);
        raqm_set_freetype_face_range(shaper.get(), _faces->Of(face), i, 1);
    }
    if (!raqm_layout(shaper.get())) throw std::runtime_error("A line of text cannot be shaped");

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> shaped;
    shaped.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = glyphs[i];
        // Positions are in 64ths of a pixel: at 48 pixels per em, an advance of 1536 is 1536 /
        // 3072 = 0.5 em.
        const float unitsPerEm = kFixedPointOne * glyph.ftface->size->metrics.x_ppem;
        shaped.push_back({.id = {_faces->NameOf(glyph.ftface), glyph.index},
                          .character = glyph.cluster,
                          .offset = glm::vec2{glyph.x_offset, glyph.y_offset} / unitsPerEm,
                          .advance = static_cast<float>(glyph.x_advance) / unitsPerEm});
    }
    return shaped;
}

GlyphPicture Fonts::Rasterise(GlyphId glyph) const {
    FT_Face face = _faces->Of(glyph.face);
    FT_GlyphSlot slot = face->glyph;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_COLOR | FT_LOAD_RENDER) ||
        slot->bitmap.width == 0)
        return {};

    GlyphPicture picture;
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) CopyReducedColours(slot->bitmap, picture);
    // Made from the bitmap, because fields made from outlines show seams where contours overlap.
    else if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0)
        CopyField(slot->bitmap, picture);
    // Read after the field is rendered, as that widens the bitmap by the spread and moves its
    // corner. An emoji's size comes from the unreduced bitmap, so averaging does not shrink it on
    // the screen.
    const float pixelsPerEm = face->size->metrics.x_ppem;
    picture.size = glm::vec2{slot->bitmap.width, slot->bitmap.rows} / pixelsPerEm;
    picture.corner = glm::vec2{slot->bitmap_left, slot->bitmap_top - static_cast<int>(slot->bitmap.rows)} / pixelsPerEm;
    return picture;
}

} // namespace Engine
