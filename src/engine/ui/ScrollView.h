#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class ScrollAxis { Horizontal, Vertical };

/// A window onto larger content, which a finger drags and flings. It springs back from beyond the ends.
class ScrollView final : public Control {
public:
    explicit ScrollView(ScrollAxis axis) : _axis(axis) {}

    /// How far the content is moved from its start.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    /// Brings an object of the content to the start of the view, or as near as the content allows.
    void ScrollTo(const Object& item);
    /// (0, 1) at the start, and 1 or 0 at the right or bottom end.
    Vec2 NormalizedPosition() const;

    Ref<RectTransform> content;
    Notification<Vec2> onScrolled; ///< With the normalised position.

private:
    Grip GetGrip() const override { return Grip::Scroll; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnUpdate() override;
    /// A point's coordinate in the direction in which a growing offset moves the content.
    float Along(Vec2 point) const;
    float Overshoot(float offset) const;
    void Move(float offset);

    ScrollAxis _axis;
    float _grabbedAt = 0;
    float _speed = 0; ///< Pixels per second.
};

/// Its content is a column (or row, or with `columns` a grid) that grows with the children that it is given.
ScrollView& AddScrollView(UiParent parent, std::string name, const Place& place, ScrollAxis axis = ScrollAxis::Vertical,
                          Flow flow = {}, size_t columns = 1);

} // namespace Engine
