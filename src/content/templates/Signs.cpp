/*
 * Builds signs for the world out of a canvas, a plate and a localized text, styled from the shared
 * theme. The full sign and the speech bubble start hidden and are returned, so that the caller can
 * show them when the moment comes. The word sign is visible from the start and nothing is returned
 * for it.
 */
#include "content/templates/Signs.h"

#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "game/stations/Juice.h"

namespace Quillmont {

Object& AddFullSign(Object& parent, std::string name, const Vec3& position) {
    const Theme& theme = Theme::Get();
    Object& sign = parent.AddChild(std::move(name), position).Hide();
    Canvas& canvas = AddWorldCanvas(sign, "canvas", kZero, {74, 36});
    canvas.hiddenByWorld = false;
    // A copy of the theme's badge, so the rounder corners stay with this sign.
    ShapeStyle plate = theme.badge;
    plate.radius = 12;
    const Image& face = AddShape(canvas, "plate", Place::Fill(), plate);
    AddLocalizedText(face, "text", Place::Fill(4, 0, 4, 0), "StackFull", theme.LabelOn(Tone::Red));
    return sign;
}

void AddWordSign(Object& parent, std::string name, const Vec3& position, const char* textId, Color face, Color edge) {
    constexpr Vec2 kPixels{230, 70};
    // Makes the 230 pixels span 4.4 world units, so the 70 pixels of height come to about 1.34. A
    // change of the pixel width alters the sharpness, not the width in the world.
    constexpr float kScale = 4.4f / kPixels.x;
    const Theme& theme = Theme::Get();
    Canvas& canvas = AddWorldCanvas(parent, std::move(name), position, kPixels, CanvasSpace::World, kScale);
    const Image& board =
        AddShape(canvas, "board", Place::Fill(),
                 {.face = face, .radius = 18, .edge = edge, .edgeHeight = 8, .outline = theme.ink, .outlineWidth = 3});
    AddImage(board, "book", Place::Left(10, -2, 50, 50), Sprite("book"));
    AddLocalizedText(board, "name", Place::Fill(64, 4, 12, 12), textId, theme.title.Sized(34));
}

Object& AddSpeechBubble(Object& parent, std::string name, const Vec3& position, std::string_view textId, Vec2 size) {
    Object& bubble = parent.AddChild(std::move(name), position).Hide();
    bubble.Add<SpringUp>();
    Canvas& canvas = AddWorldCanvas(bubble, "canvas", kZero, size);
    canvas.hiddenByWorld = false;
    Image& tip = AddShape(canvas, "tip", Place::Bottom(0, -7, 18, 18), {.face = Theme::Get().ink, .radius = 3});
    // Turned by 45 degrees, the 18-pixel square becomes a diamond about 25 pixels across, whose
    // lower corner points out of the plate.
    tip.Self().SetLocalEuler({0, 0, 45});
    const Image& face = Kit::AddPanel(canvas, "plate", Place::Fill());
    TextStyle words = Theme::Get().name.Wrapped();
    words.size = 18;
    AddLocalizedText(face, "text", Place::Fill(8, 2, 8, 6), std::string(textId), words);
    return bubble;
}

} // namespace Quillmont
