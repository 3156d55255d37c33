#pragma once

#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;
class LineRenderer;

/// While it is enabled and its object is out of view, shows a marker at that side of the screen. The marker
/// slides along the edge, round a corner if need be, off obstacles and the markers that were enabled before it; off
/// what a box in the world covers only while it need not slide far for that.
class EdgeMarker final : public Component {
public:
    /// The marker, while it shows.
    Ref<Object> Marker() const { return _marker && _marker->IsActiveInHierarchy() ? _marker : nullptr; }

    /// Fills the marker. A child named "pointer" is turned so that its top points at the object.
    std::function<void(Object& marker)> buildMarker;
    Vec4 margins{50, 190, 50, 110}; ///< Kept free at the left, top, right and bottom.
    float radius = 33;              ///< Of the room that the marker needs.
    int sortingOrder = -2;

private:
    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override;
    void Show(Vec2 direction);
    Area Room() const;
    Vec2 SpotTowards(Vec2 direction) const;
    Vec2 FreeSpotTowards(Vec2 direction);
    /// What the obstacles and the markers before this one take.
    void FindTakenAreas();
    void FindWhatObstaclesTake();
    bool IsOnALine(Vec2 spot) const;
    void AddLine(const Camera& camera, const LineRenderer& line);

    /// A piece of a line on the screen, and how near its middle a marker may come.
    struct Segment {
        Vec2 from, to;
        float reach;
    };

    Ref<Object> _marker;
    Vec2 _spot{};                      ///< Where the marker is, or is gliding to.
    std::vector<Area> _taken;          ///< Filled anew each frame, kept so that a frame allocates nothing.
    std::vector<Area> _coveredByBoxes; ///< By obstacles in the world without a rectangle; filled as `_taken`.
    std::vector<Segment> _lines;       ///< Of obstacles that draw a line in the world; filled as `_taken`.
};

/// Keeps edge markers off its rectangle, on the screen or in the world, while that is shown. An object that draws a
/// line keeps them off each piece of it; another without a rectangle keeps them off what its box covers on the screen.
class MarkerObstacle final : public Component {
public:
    Bounds box; ///< In the object's space.

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Whether a rectangle in pixels overlaps the rectangle on the screen of an obstacle that is shown, such as a button of
/// the HUD or a price on the floor. Lines and boxes in the world do not count.
bool CoversAMarkerObstacle(const Area& pixels);

} // namespace Engine
