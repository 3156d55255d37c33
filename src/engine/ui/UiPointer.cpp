/*
 * Finds the control under a pixel and carries one press through to its end. Probe searches the
 * scene from front to back. Press, Hold and Release then keep a single held control informed, and
 * a drag that starts on a button can pass to the scroller around it.
 */
#include "engine/ui/UiPointer.h"

#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr float kSmallestTarget = 48;
constexpr float kDragThreshold = 12;

bool Covers(const UiNode& node, Vec2 pixel) {
    const bool isControl = node.control && &node.control->Self() == &node.graphic->Self();
    if (!node.blocksPointer || !(node.graphic->blocksPointer || isControl)) return false;
    // In the world, only graphics that belong to a control can stop the pointer.
    if ((node.pass != UiPass::Screen && !node.control) || (node.clip && !node.clip->Contains(pixel))) return false;
    Area area = node.graphic->Rect().LocalArea();
    if (isControl) {
        // Small controls are widened evenly to the smallest target: one of 30 by 60 gains 9 on its
        // left and right, and nothing in height.
        const Vec2 lacking = glm::max(kSmallestTarget - area.Size(), 0.0f) / 2.0f;
        area = {area.min - lacking, area.max + lacking};
    }
    const auto point = node.projection.FromPixel(pixel);
    return point && area.Contains(*point);
}

std::optional<Vec2> PointOn(const Control& control, Vec2 pixel) {
    const auto projection = UiProjection::Of(control.Self());
    return projection ? projection->FromPixel(pixel) : std::nullopt;
}

} // namespace

UiPointer::Hit UiPointer::Probe(const UiScene& scene, Vec2 pixel) {
    Hit background;
    for (auto node = scene.Nodes().rbegin(); node != scene.Nodes().rend(); ++node) {
        if (!Covers(*node, pixel)) continue;
        Control* taker = node->interactable ? node->control : nullptr;
        if (node->control && node->control->GetGrip() == Control::Grip::Background) {
            // A background is only remembered, since something behind it may still take the touch.
            // The frontmost interactable one wins, and it leaves the hit unblocked.
            if (!background.control) background.control = taker;
        } else {
            // A list must scroll also when the finger lands on a dead button in it.
            return {taker || !node->control ? Ref<Control>(taker) : ScrollerAround(*node->control), true};
        }
    }
    return background;
}

void UiPointer::Press(Ref<Control> control, Vec2 pixel) {
    // Whatever was held is released first, even if nothing new can be pressed.
    LetGo();
    const auto point = control ? PointOn(*control, pixel) : std::nullopt;
    if (!point) return;
    _held = control;
    _pressedAt = pixel;
    control->_pressed = true;
    control->OnPress(*point);
}

void UiPointer::Hold(Vec2 pixel) {
    if (!_held || !_held->IsRunning() || !_held->interactable) return LetGo();
    if (_held->GetGrip() == Control::Grip::Tap &&
        glm::distance(pixel, _pressedAt) > kDragThreshold * UiSystem::Scale()) {
        // Past the threshold, Press releases the button without a tap and starts the scroller from
        // the current pixel.
        if (const auto scroller = ScrollerAround(*_held)) return Press(scroller, pixel);
    }
    if (const auto point = PointOn(*_held, pixel)) _held->OnDrag(*point);
}

void UiPointer::Release(Ref<Control> underFinger) {
    const Ref<Control> held = _held;
    // Letting go first means that OnRelease comes before OnTap, and that nothing is held any more
    // while OnTap runs.
    LetGo();
    if (held && held == underFinger) held->OnTap();
}

void UiPointer::LetGo() {
    // The field is emptied before OnRelease, so a call back into the pointer from there finds
    // nothing held.
    if (const Ref<Control> held = std::exchange(_held, nullptr)) {
        held->_pressed = false;
        held->OnRelease();
    }
}

Ref<Control> UiPointer::ScrollerAround(const Control& inner) {
    for (auto step = inner.Self().Parent(); step; step = step->Parent()) {
        const auto control = step->Find<Control>();
        if (control && control->GetGrip() == Control::Grip::Scroll && control->IsRunning() && control->interactable)
            return control;
    }
    return nullptr;
}

} // namespace Engine
