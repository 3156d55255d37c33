/*
 * Packs glyph pictures into one texture, in shelves from left to right. Find rasterises a glyph
 * when it is first asked for and remembers where it lies.
 */
#include "engine/ui/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr glm::ivec2 kAtlasSize{1536, 1536};

} // namespace

GlyphAtlas::GlyphAtlas() : _texture(kAtlasSize, Texture::Format::Rgba) {}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Fonts& fonts, GlyphId glyph) {
    const auto [entry, isNew] = _entries.try_emplace({glyph.face, glyph.index});
    if (isNew) entry->second = Insert(fonts.Rasterise(glyph));
    return entry->second;
}

void GlyphAtlas::ClearIfFull() {
    if (!std::exchange(_full, false)) return;
    _entries.clear();
    _cursor = {};
    _shelfHeight = 0;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphPicture& picture) {
    if (picture.rgba.empty()) return {};
    // A new shelf starts past the tallest picture of the last one.
    if (_cursor.x + picture.pixels.x > kAtlasSize.x) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    // Once set, every new glyph is stored as a blank, and stays one until ClearIfFull drops the
    // entries.
    _full |= _cursor.y + picture.pixels.y > kAtlasSize.y;
    if (_full) return {};
    _texture.Write(_cursor, picture.pixels, picture.rgba.data());

    // Half a texel is left out all round, so that filtering never reaches a neighbour.
    const Area texels = Area{_cursor, _cursor + picture.pixels}.Grown(-0.5f);
    const Area quad = Area{picture.corner, picture.corner + picture.size}.Grown(-0.5f * picture.size.x /
                                                                                static_cast<float>(picture.pixels.x));
    _cursor.x += picture.pixels.x;
    _shelfHeight = std::max(_shelfHeight, picture.pixels.y);
    // The top row is written first, so the quad's bottom left corner takes the larger v.
    return {quad, {texels.At({0, 1}) / Vec2{kAtlasSize}, texels.At({1, 0}) / Vec2{kAtlasSize}}};
}

} // namespace Engine
