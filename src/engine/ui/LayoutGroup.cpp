/*
 * Arranges an object's active children in lines by setting their anchored positions. Invalidate
 * marks the group stale and hands it to the UI system once; Refresh does the work if the mark is
 * still there. Arrange measures the lines, resizes the group if asked to, and only then places the
 * items, since their anchors depend on the final size.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

struct Line {
    std::vector<RectTransform*> items;
    Vec2 size{};
};

std::vector<Line> BreakIntoLines(const Object& group, size_t columns, float spacing) {
    std::vector<Line> lines;
    for (const Object* child : group.Children()) {
        RectTransform* item = child->Find<RectTransform>().Get();
        if (!item || !child->IsActive() || item->ignoredByLayout) continue;
        // Starts at minus one spacing, as each item adds one: two items of 40 with spacing 10 give
        // -10 + 50 + 50 = 90.
        if (lines.empty() || lines.back().items.size() == columns) lines.push_back({.size = {-spacing, 0}});
        Line& line = lines.back();
        line.items.push_back(item);
        line.size = {line.size.x + spacing + item->Size().x, std::max(line.size.y, item->Size().y)};
    }
    return lines;
}

} // namespace

void LayoutGroup::Invalidate() {
    if (IsRunning() && !std::exchange(_stale, true)) Runtime::Get<UiSystem>().RefreshLater(*this);
}

void LayoutGroup::Refresh() {
    if (!_stale) return;
    Arrange();
    // Cleared last, so that an Invalidate during Arrange queues nothing new.
    _stale = false;
}

void LayoutGroup::OnDisabled() {
    // Switched off by itself, the group first does the work it owes; when its object goes inactive
    // the work is dropped, and OnEnabled asks for it again.
    if (Self().IsActiveInHierarchy()) Refresh();
    _stale = false;
}

void LayoutGroup::Arrange() {
    const std::vector<Line> lines = BreakIntoLines(Self(), _columns, _flow.spacing);
    Vec2 content{0, lines.empty() ? 0 : -_flow.spacing};
    for (const Line& line : lines)
        content = {std::max(content.x, line.size.x), content.y + _flow.spacing + line.size.y};

    const bool isRow = _columns == kOneRow;
    if (_flow.fitsContent) {
        const Vec2 needed = content + 2 * _flow.padding;
        Rect().SetSize(isRow ? Vec2{needed.x, Rect().Size().y} : Vec2{Rect().Size().x, needed.y});
    }

    const Vec2 room = Rect().Size();
    // With room 200, padding 10, content 100 and alignment 0.5, the corner is 10 + 80 * 0.5 = 50.
    const Vec2 corner = _flow.padding + (room - 2 * _flow.padding - content) * _flow.alignment;
    float top = corner.y + content.y;
    for (const Line& line : lines) {
        // A grid keeps its columns, so a short last line starts where the others do.
        float left = corner.x + (_columns == 1 ? (content.x - line.size.x) * _flow.alignment.x : 0);
        top -= line.size.y;
        for (RectTransform* item : line.items) {
            const Place place = item->GetPlace();
            const Vec2 itemCorner{left, top + (line.size.y - item->Size().y) * _flow.alignment.y};
            // Positions count from this anchor point, so it is taken off below.
            const Vec2 anchor = glm::mix(place.anchorMin, place.anchorMax, place.pivot) * room;
            item->SetAnchoredPosition(itemCorner + place.pivot * item->Size() - anchor);
            left += item->Size().x + _flow.spacing;
        }
        top -= _flow.spacing;
    }
}

LayoutGroup& AddRow(UiParent parent, std::string name, const Place& place, const Flow& flow) {
    return AddGrid(parent, std::move(name), place, LayoutGroup::kOneRow, flow);
}

LayoutGroup& AddColumn(UiParent parent, std::string name, const Place& place, const Flow& flow) {
    return AddGrid(parent, std::move(name), place, 1, flow);
}

LayoutGroup& AddGrid(UiParent parent, std::string name, const Place& place, size_t columns, const Flow& flow) {
    return AddRect(parent, std::move(name), place).Self().Add<LayoutGroup>(columns, flow);
}

} // namespace Engine
