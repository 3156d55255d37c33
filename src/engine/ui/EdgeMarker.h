#pragma once

#include <functional>

#include "engine/ui/RectTransform.h"

namespace Engine {

/// While it is enabled and its object is out of view, shows a marker at that side of the screen.
class EdgeMarker final : public Component {
public:
    /// The marker, while it shows.
    Ref<Object> Marker() const { return _marker && _marker->IsActiveInHierarchy() ? _marker : nullptr; }

    /// Fills the marker. A child named "pointer" is turned so that its top points at the object.
    std::function<void(Object& marker)> buildMarker;
    Vec4 margins{50, 190, 50, 110}; ///< Kept free at the left, top, right and bottom.
    int sortingOrder = -2;

private:
    void OnLateUpdate() override;
    void OnDisabled() override;
    void Show(Vec2 direction);

    Ref<Object> _marker;
};

} // namespace Engine
