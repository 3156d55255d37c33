#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// How a layout group lines up its children, which keep their own sizes.
struct Flow {
    float spacing = 0;
    float padding = 0;
    Vec2 alignment{0.5f};     ///< Of the children in the room to spare: 0 is left or bottom, 1 is right or top.
    bool fitsContent = false; ///< The group takes the length of its children: a row's width, else the height.
};

/// Lines up its shown children from the top left, before the next picture or touch. Switched off, it leaves them where
/// they are.
class LayoutGroup final : public UiComponent {
public:
    static constexpr size_t kOneRow = std::numeric_limits<size_t>::max();

    LayoutGroup(size_t columns, const Flow& flow) : _columns(std::max<size_t>(columns, 1)), _flow(flow) {}

    void Invalidate();
    /// Lines them up at once, if anything has changed.
    void Refresh();

private:
    void OnEnabled() override { Invalidate(); }
    void OnDisabled() override;
    void Arrange();

    size_t _columns;
    Flow _flow;
    bool _stale = false;
};

LayoutGroup& AddRow(UiParent parent, std::string name, const Place& place, const Flow& flow = {});
LayoutGroup& AddColumn(UiParent parent, std::string name, const Place& place, const Flow& flow = {});
LayoutGroup& AddGrid(UiParent parent, std::string name, const Place& place, size_t columns, const Flow& flow = {});

} // namespace Engine
