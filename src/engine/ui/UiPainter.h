#pragma once

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/QuadBatch.h"
#include "engine/ui/UiScene.h"

namespace Engine {

class Text;
struct PlacedGlyph;
struct ShapeStyle;

/// A rectangle, and how much of it is drawn.
struct Cutout {
    Area area;
    Area shown;
    float turn = 1; ///< The share of a full turn from the top; negative runs anticlockwise.
};

/// Draws a UI scene. Graphics paint through it, in their own object's space.
class UiPainter {
public:
    static constexpr Area kWholePicture{{0, 1}, {1, 0}};

    /// Returns the number of draw calls.
    int Draw(const UiScene& scene);

    void DrawShape(Cutout cutout, const ShapeStyle& style, Color tint);
    /// `uv.min` belongs to the bottom left corner.
    void DrawPicture(const Cutout& cutout, const Texture& texture, const Area& uv, float radius, Color tint);
    void DrawText(const Text& text);

private:
    void DrawGlyphs(const Text& text, QuadBatch::Program program, std::optional<float> outlineInEms);
    void Begin(QuadBatch::Program program, const Texture* texture, const Area& bounds);
    void AddQuad(const Area& area, const Area& shown, const Area& uv, const QuadBatch::Vertex& look);
    uint32_t Pack(const Vec4& color) const;

    QuadBatch _batch;
    GlyphAtlas _atlas;
    const UiNode* _node = nullptr;
};

} // namespace Engine
