/*
 * Stacks three shapes in one parent, in drawing order: a violet disc, a green rim that sweeps
 * clockwise, and the icon.
 */
#include "content/templates/ProgressRing.h"

#include "content/windows/Theme.h"

namespace Quillmont {

Image& AddProgressRing(UiParent parent, Sprite icon) {
    const Theme& theme = Theme::Get();
    ShapeStyle rim{.face = theme.ButtonShape(Tone::Violet).face,
                   .radius = ShapeStyle::kRound,
                   .outline = Color{},
                   .outlineWidth = 9};
    AddShape(parent, "ground", Place::Fill(), rim);
    // The style is reused with a clear face, so the sweep shows only as a rim and the violet
    // ground stays visible inside it.
    rim.face = kTransparent;
    rim.outline = theme.ButtonShape(Tone::Green).face;
    Image& fill = AddShape(parent, "fill", Place::Fill(), rim);
    fill.fillMethod = FillMethod::Clockwise;
    AddImage(parent, "icon", Place::Fill(16), icon);
    return fill;
}

} // namespace Quillmont
