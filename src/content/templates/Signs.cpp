#include "content/templates/Signs.h"

#include "content/windows/Kit.h"
#include "content/windows/Localized.h"

namespace Quillmont {

Object& AddFullSign(Object& parent, std::string name, const Vec3& position) {
    const Theme& theme = Theme::Get();
    Object& sign = parent.AddChild(std::move(name), position).Hide();
    Canvas& canvas = AddWorldCanvas(sign, "canvas", kZero, {74, 36});
    canvas.hiddenByWorld = false;
    ShapeStyle plate = theme.badge;
    plate.radius = 12;
    const Image& face = AddShape(canvas, "plate", Place::Fill(), plate);
    AddLocalizedText(face, "text", Place::Fill(4, 0, 4, 0), "StackFull", theme.LabelOn(Tone::Red));
    return sign;
}

} // namespace Quillmont
