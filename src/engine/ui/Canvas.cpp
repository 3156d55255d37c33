/*
 * Enters a canvas in the UiSystem while it is enabled, and offers helpers that put a canvas and
 * its rectangle on an object: one fills the screen, the other has a fixed size in the world.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiSystem.h"

namespace Engine {

void Canvas::OnEnabled() {
    Runtime::Get<UiSystem>().Add(*this);
    if (const auto rect = Self().Find<RectTransform>()) rect->Arrange();
}

void Canvas::OnDisabled() {
    Runtime::Get<UiSystem>().Remove(*this);
}

Canvas& AddScreenCanvas(Object& root, int sortingOrder) {
    auto& canvas = root.Add<Canvas>(CanvasSpace::Screen, sortingOrder);
    root.Add<RectTransform>().SetPlace(Place::Fill());
    return canvas;
}

Canvas& AddWorldCanvas(Object& parent, std::string name, const Vec3& position, Vec2 size, CanvasSpace space,
                       float scale) {
    Object& root = parent.AddChild(std::move(name)).SetLocalScale(scale);
    auto& canvas = root.Add<Canvas>(space);
    root.Add<RectTransform>().SetPlace(Place::Sized(size.x, size.y));
    root.SetLocalPosition(position);
    // A quarter turn about X takes the top from +Y to +Z and the reading side from -Z to +Y, so it
    // is read from above.
    if (space == CanvasSpace::Floor) root.SetLocalEuler({90, 0, 0});
    return canvas;
}

} // namespace Engine
