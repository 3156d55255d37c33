#pragma once

#include "engine/motion/Fadeable.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Where a canvas is drawn.
enum class CanvasSpace {
    Screen,       ///< Over the world. Its world positions count from the middle of the screen.
    World,        ///< As its object is turned; it reads from the -Z side.
    FacingCamera, ///< In the world, always turned to the camera.
    Floor,        ///< In the world, lying flat with its top towards +Z.
};

/// The root of a UI tree. Inside another canvas it only matters while it overrides the sorting: then it is drawn and
/// touched in its own order, and takes the space of the outermost one.
class Canvas final : public UiComponent {
public:
    explicit Canvas(CanvasSpace space = CanvasSpace::Screen, int order = 0) : sortingOrder(order), _space(space) {}

    CanvasSpace Space() const { return _space; }
    bool InWorld() const { return _space != CanvasSpace::Screen; }

    int sortingOrder; ///< Higher is in front; of equals on the screen, the one shown last.
    bool overrideSorting = true;
    bool hiddenByWorld = true; ///< Whether nearer things cover a canvas in the world.

private:
    void OnEnabled() override;
    void OnDisabled() override;

    CanvasSpace _space;
};

/// Fades all that is below it, and decides whether that can be touched. What is wholly faded never can.
class CanvasGroup final : public Component, public Fadeable {
public:
    void SetAlpha(float value) override { alpha = value; }

    float alpha = 1;
    bool blocksPointer = true;
    bool interactable = true;
};

/// Cuts off what its children draw outside its rectangle.
class ClipArea final : public Component {};

/// Makes `root` a canvas that covers the screen. The objects above it must stand unmoved at the origin.
Canvas& AddScreenCanvas(Object& root, int sortingOrder = 0);

/// The world units of one canvas pixel at which text in the world looks about as large as on the screen.
inline constexpr float kWorldCanvasScale = 1.0f / 30;

/// A canvas of `size` pixels in the world. Its object carries `scale`: to tween from 0 to 1, scale a parent or a child.
Canvas& AddWorldCanvas(Object& parent, std::string name, const Vec3& position, Vec2 size,
                       CanvasSpace space = CanvasSpace::FacingCamera, float scale = kWorldCanvasScale);

} // namespace Engine
