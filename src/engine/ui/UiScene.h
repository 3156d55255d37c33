#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Area.h"

namespace Engine {

class Canvas;
class Control;
class Graphic;
class Object;

/// Maps between the plane of one UI object and pixels from the top left.
struct UiProjection {
    /// None outside any canvas, and in the world while there is no camera.
    static std::optional<UiProjection> Of(const Object& object);

    Vec4 ToClip(Vec2 point) const { return matrix * Vec4(point, 0, 1); }
    /// None if a corner is behind the camera.
    std::optional<Area> ToPixels(const Area& area) const;
    /// None if the plane is seen edge on, or has no size.
    std::optional<Vec2> FromPixel(Vec2 pixel) const;

    Mat4 matrix{1};
};

/// The steps in which canvases are drawn.
enum class UiPass { World, OverWorld, Screen };

/// A graphic, with all that it inherits from the objects above it.
struct UiNode {
    const Graphic* graphic = nullptr;
    Control* control = nullptr; ///< The nearest one.
    UiProjection projection;
    Area pixels;
    std::optional<Area> clip; ///< Pixels.
    UiPass pass = UiPass::Screen;
    float alpha = 1;
    float sink = 0; ///< How far its control is pressed in.
    bool grey = false;
    bool blocksPointer = true;
    bool interactable = true;
};

/// The graphics in view, from back to front. It is collected only for a picture or a touch, and is good until the tree
/// next changes.
class UiScene {
public:
    void Collect(const std::vector<Ref<Canvas>>& canvases);
    const std::vector<UiNode>& Nodes() const { return _nodes; }

private:
    struct Layer {
        UiPass pass;
        int order;
        float nearness;
        size_t age;
        const Canvas* canvas;
        Mat4 viewProjection;
    };

    void AddLayer(const Canvas& canvas);
    void Visit(const Object& object, const Layer& layer, UiNode inherited);

    std::vector<Layer> _layers;
    std::vector<UiNode> _nodes;
};

} // namespace Engine
