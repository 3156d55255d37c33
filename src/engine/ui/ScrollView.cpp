/*
 * Moves a content rectangle behind a window along one axis, by drag, by fling or by call. The
 * position is held by the content itself; Offset reads it and Move writes it and notifies. A press
 * records where the content was grabbed, drags estimate a speed from there, and after the release
 * OnUpdate spends that speed and pulls any overshoot back.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr float kOvershootResistance = 0.6f;
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kFriction = 3;    ///< Per second.
constexpr float kSpringRate = 16; ///< Per second.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.3f;

} // namespace

float ScrollView::Offset() const {
    const Vec2 position = content->AnchoredPosition();
    return _axis == ScrollAxis::Vertical ? position.y : -position.x;
}

void ScrollView::SetOffset(float offset) {
    UiSystem::Settle();
    _speed = 0;
    // Taking away the overshoot clamps the offset to between 0 and MaxOffset.
    Move(offset - Overshoot(offset));
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, (content->Size() - Rect().Size())[int(_axis)]);
}

void ScrollView::ScrollTo(const Object& item) {
    UiSystem::Settle();
    // The edge where reading starts: the top, the left, or the right when mirrored.
    const auto start = [this](const Area& area) { return std::max(Along(area.min), Along(area.max)); };
    // Summed from local positions, because a window that is still popping up has no scale to divide by.
    float itemStart = start(item.Get<RectTransform>().LocalArea());
    // The item must lie below the content, because the walk up stops only there. An item whose top
    // is at -280 in a content whose top is at 0 gives an offset of 280.
    for (const Object* step = &item; step != &content->Self(); step = &*step->Parent())
        itemStart += Along(step->LocalPosition());
    SetOffset(start(content->LocalArea()) - itemStart);
}

Vec2 ScrollView::NormalizedPosition() const {
    const float share = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
    return _axis == ScrollAxis::Vertical ? Vec2{0, 1 - share} : Vec2{share, 1};
}

void ScrollView::OnPress(Vec2 point) {
    // Keeps the grabbed spot under the finger: dragging subtracts this again.
    _grabbedAt = Along(point) - Offset();
    _speed = 0;
}

void ScrollView::OnDrag(Vec2 point) {
    const float pulled = Along(point) - _grabbedAt;
    // With a maximum of 100, a pull to 150 shows 120, since 60% of the excess is lost.
    const float offset = pulled - Overshoot(pulled) * kOvershootResistance;
    if (Time::RealDelta() > 0) _speed = Lerp(_speed, (offset - Offset()) / Time::RealDelta(), kSpeedSmoothing);
    Move(offset);
}

void ScrollView::OnUpdate() {
    if (IsPressed()) return;
    const float seconds = Time::RealDelta();
    const float overshoot = Overshoot(Offset());
    // Exponentials of the elapsed time make the decay independent of the frame rate.
    const float spring = std::exp(-kSpringRate * seconds);
    _speed *= overshoot != 0 ? spring * spring : std::exp(-kFriction * seconds);
    if (std::abs(_speed) < kRestSpeed) _speed = 0;
    // The last fraction is taken in one step, as a shrinking share alone would never quite arrive.
    const float pullBack = std::abs(overshoot) < kRestDistance ? overshoot : overshoot * (1 - spring);
    Move(Offset() + _speed * seconds - pullBack);
}

float ScrollView::Along(Vec2 point) const {
    if (_axis == ScrollAxis::Vertical) return point.y;
    return Rect().Mirrored() ? point.x : -point.x;
}

float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::Move(float offset) {
    // A view at rest comes through here on each update, and must not notify.
    if (offset == Offset()) return;
    content->SetAnchoredPosition(_axis == ScrollAxis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0});
    onScrolled(NormalizedPosition());
}

ScrollView& AddScrollView(UiParent parent, std::string name, const Place& place, ScrollAxis axis, Flow flow,
                          size_t columns) {
    Object& window = AddImage(parent, std::move(name), place).Self();
    window.Add<ClipArea>();
    // The content has to grow with its children, or there would be nothing to scroll.
    flow.fitsContent = true;
    const LayoutGroup& group =
        axis == ScrollAxis::Vertical
            ? AddGrid(window, "content", Place::TopBand(0, 0).Pivot(0.5f, 1), columns, flow)
            : AddRow(window, "content", {.anchorMin{0, 0}, .anchorMax{0, 1}, .pivot{0, 0.5f}}, flow);
    auto& view = window.Add<ScrollView>(axis);
    view.content = group.Rect();
    return view;
}

} // namespace Engine
