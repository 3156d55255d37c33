#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "engine/ui/Area.h"
#include "engine/ui/Fonts.h"

namespace Engine {

/// One texture that holds every glyph drawn so far.
class GlyphAtlas {
public:
    struct Entry {
        Area quad; ///< Ems from the pen; empty for a blank.
        Area uv;   ///< `min` belongs to the quad's bottom left corner.
    };

    GlyphAtlas();

    /// A glyph that finds no room is blank until the next `ClearIfFull`.
    const Entry& Find(const Fonts& fonts, GlyphId glyph);
    /// Only between frames, when no collected quad refers to the texture.
    void ClearIfFull();
    const Texture& GetTexture() const { return _texture; }

private:
    Entry Insert(const GlyphPicture& picture);

    Texture _texture;
    std::map<std::pair<Typeface, std::uint32_t>, Entry> _entries;
    glm::ivec2 _cursor{};
    int _shelfHeight = 0;
    bool _full = false;
};

} // namespace Engine
