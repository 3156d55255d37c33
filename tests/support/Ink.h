#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"

namespace Engine {

/// The pixels that a text's letters take up, which are fewer than those of its rectangle.
inline Area InkOf(const Text& text) {
    constexpr float kCapitalHeight = 0.7f;
    const TextLayout& layout = text.Layout();
    Area pens{Vec2(1e9f), Vec2(-1e9f)};
    for (const PlacedGlyph& glyph : layout.glyphs)
        pens = {glm::min(pens.min, glyph.pen), glm::max(pens.max, glyph.pen)};
    const Vec2 corner = text.Rect().LocalArea().min;
    const Area ink{corner + pens.min,
                   corner + Vec2{pens.min.x + layout.extent.x, pens.max.y + kCapitalHeight * layout.size}};
    return UiProjection::Of(text.Self())->ToPixels(ink).value();
}

} // namespace Engine
