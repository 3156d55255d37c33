/*
 * Turns the graphics of a UiScene into batched quads, one pass after another. Draw makes a node
 * current and lets its graphic paint, which comes back through DrawShape, DrawPicture or DrawText.
 * These choose a program with Begin and pass corners on with AddQuad, while Pack works the node's
 * alpha and greyness into the colours. They read _node, which Draw must have set first.
 */
#include "engine/ui/UiPainter.h"

#include "engine/platform/Display.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

using Program = QuadBatch::Program;

constexpr float kWeight = 0.008f; ///< Ems added round every glyph, which keeps small text from looking thin.
constexpr float kGreyness = 0.9f;
constexpr Vec3 kLuminance{0.3f, 0.55f, 0.15f};
constexpr Vec3 kGreyTint{1.02f, 1.05f, 1.3f};
constexpr float kWidestOutline = Fonts::kFieldReach * 0.9f; ///< Ems.
constexpr float kGlyphOverhang = 0.3f;                      ///< Ems that ink may reach beyond a text's extent.

} // namespace

int UiPainter::Draw(const UiScene& scene) {
    // Done before the first quad, because batched quads hold atlas coordinates until they are
    // flushed.
    _atlas.ClearIfFull();
    int drawCalls = 0;
    for (const UiPass pass : {UiPass::World, UiPass::OverWorld, UiPass::Screen}) {
        for (const UiNode& node : scene.Nodes()) {
            if (node.pass != pass || node.graphic->color.a <= 0) continue;
            _node = &node;
            Guard([&] { node.graphic->Paint(*this); });
        }
        Display::BindTarget();
        drawCalls += _batch.Flush(pass == UiPass::World);
    }
    return drawCalls;
}

void UiPainter::DrawShape(Cutout cutout, const ShapeStyle& style, Color tint) {
    if (style.face.a <= 0 && style.outline.a <= 0 && style.edge.a <= 0) return;
    // A pressed control keeps its foot where it was, and loses height from its edge.
    const bool isControl = _node->control && &_node->control->Self() == &_node->graphic->Self();
    // AddQuad lowers everything by the sink, so raising the bottom by as much keeps the foot
    // still. With a sink of 4 and an edge of 6, the top drops by 4 and the edge is left 2 high.
    // With a sink of 8, only 6 can be taken up, and the foot drops by 2.
    const float squeeze = isControl ? std::min(_node->sink, style.edgeHeight) : 0;
    cutout.area.min.y += squeeze;

    const Area shown = cutout.shown.Within(cutout.area.Grown(1));
    const bool plain = cutout.turn == 1 && style.pattern == ShapeStyle::Pattern::Plain;
    Begin(plain ? Program::Shape : Program::OrnateShape, nullptr, shown);
    AddQuad(cutout.area, shown, {},
            {.box = {cutout.area.Size() / 2.0f, style.radius, style.outlineWidth},
             .details = {style.edgeHeight - squeeze, style.shine, cutout.turn, float(style.pattern)},
             .face = Pack(style.face.Vector() * tint.Vector()),
             .edge = Pack(style.edge.Vector() * tint.Vector()),
             .outline = Pack(style.outline.Vector() * tint.Vector())});
}

void UiPainter::DrawPicture(const Cutout& cutout, const Texture& texture, const Area& uv, float radius, Color tint) {
    const Area shown = cutout.shown.Within(cutout.area);
    Begin(cutout.turn == 1 && radius == 0 ? Program::Picture : Program::OrnatePicture, &texture, shown);
    AddQuad(cutout.area, shown, uv,
            {.box = {cutout.area.Size() / 2.0f, radius, 0},
             .details = {0, 0, cutout.turn, 0},
             .face = Pack(tint.Vector())});
}

void UiPainter::DrawText(const Text& text) {
    const TextLayout& layout = text.Layout();
    if (layout.glyphs.empty()) return;
    Area pens{layout.glyphs.front().pen, layout.glyphs.front().pen};
    bool hasEmoji = false;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        pens = {glm::min(pens.min, glyph.pen), glm::max(pens.max, glyph.pen)};
        hasEmoji |= glyph.id.face == Typeface::Emoji;
    }
    const Vec2 corner = text.Rect().LocalArea().min;
    // Pens mark where glyphs start, so one size is added up and to the right, then the overhang on
    // every side: 6 units at size 20.
    const Area ink = Area{corner + pens.min, corner + pens.max + layout.size}.Grown(kGlyphOverhang * layout.size);

    Begin(Program::Glyph, &_atlas.GetTexture(), ink);
    // All outlines come first, or they would cut through the joins of Persian letters.
    if (const float width = text.Style().outlineWidth; width > 0) {
        // The style gives the width in units, the field needs ems: 2 units at size 20 are 0.1.
        // Beyond its reach the field could not show an outline.
        DrawGlyphs(text, Program::Glyph, std::min(width / layout.size, kWidestOutline));
    }
    DrawGlyphs(text, Program::Glyph, std::nullopt);
    if (!hasEmoji) return;
    Begin(Program::Picture, &_atlas.GetTexture(), ink);
    DrawGlyphs(text, Program::Picture, std::nullopt);
}

void UiPainter::DrawGlyphs(const Text& text, Program program, std::optional<float> outlineInEms) {
    const TextLayout& layout = text.Layout();
    // The field is 0.5 at a glyph's edge and falls to 0 at kFieldReach ems outside it. The
    // threshold below drops by this much for each em of weight or outline.
    const float fieldPerEm = 0.5f / Fonts::kFieldReach;
    const Vec4 fade{1, 1, 1, text.color.a};
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const bool isEmoji = glyph.id.face == Typeface::Emoji;
        // Characters not yet shown are skipped here rather than left out of the layout, so the
        // shown ones do not move as more appear.
        if (isEmoji != (program == Program::Picture) || glyph.character >= text.shownCharacters.value_or(SIZE_MAX))
            continue;
        const GlyphAtlas::Entry& entry = _atlas.Find(Runtime::Get<Fonts>(), glyph.id);
        const Vec2 pen = text.Rect().LocalArea().min + glyph.pen;
        const Area quad{pen + entry.quad.min * layout.size, pen + entry.quad.max * layout.size};
        if (isEmoji) {
            AddQuad(quad, quad, entry.uv, {.details = {0, 0, 1, 0}, .face = Pack(fade)});
            continue;
        }
        // A colour from a tag replaces the text's own, but still fades with the text's alpha.
        const Vec4 own = glyph.color ? *glyph.color * fade : text.color.Vector();
        AddQuad(quad, quad, entry.uv,
                {.box = {0, 0, fieldPerEm / layout.size, 0.5f - (kWeight + outlineInEms.value_or(0)) * fieldPerEm},
                 .face = Pack(outlineInEms ? text.Style().outline.Vector() * fade * fade : own)});
    }
}

void UiPainter::Begin(Program program, const Texture* texture, const Area& bounds) {
    const Vec2 screen = Display::Size();
    std::optional<Area> scissor;
    // Clips count pixels down from the top, scissors up from the bottom. On a screen 960 high, a
    // clip from 100 to 300 becomes 660 to 860.
    if (const auto& clip = _node->clip)
        scissor = Area{{clip->min.x, screen.y - clip->max.y}, {clip->max.x, screen.y - clip->min.y}};
    // The bounds grow by the sink because AddQuad shifts the quad by it. If a corner is behind the
    // camera there are no pixel bounds, and the whole screen stands in for them.
    _batch.Begin({program, texture, scissor},
                 _node->projection.ToPixels(bounds.Grown(_node->sink)).value_or(Area{{0, 0}, screen}));
}

void UiPainter::AddQuad(const Area& area, const Area& shown, const Area& uv, const QuadBatch::Vertex& look) {
    if (shown.Empty() || area.Empty()) return;
    // The corners span the shown part, but their coordinates are measured against the whole area.
    // A picture shown only in its left half thus gets the left half of its uv instead of being
    // squeezed.
    std::array<QuadBatch::Vertex, 4> corners{look, look, look, look};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 point = shown.At(Area::kCorners[i]);
        corners[i].position = _node->projection.ToClip({point.x, point.y - _node->sink});
        corners[i].coordinates = {point - area.Center(), uv.At((point - area.min) / area.Size())};
    }
    _batch.Add(corners);
}

uint32_t UiPainter::Pack(const Vec4& color) const {
    Vec3 rgb = color;
    if (_node->grey) rgb = glm::min(glm::mix(rgb, glm::dot(rgb, kLuminance) * kGreyTint, kGreyness), 1.0f);
    // Colours are premultiplied: white at alpha 0.8 on a node at 0.5 becomes 0.4 in all four
    // channels. Greying comes before this, as it needs the plain colour.
    const float alpha = color.a * _node->alpha;
    return glm::packUnorm4x8(Vec4(rgb * alpha, alpha));
}

} // namespace Engine
