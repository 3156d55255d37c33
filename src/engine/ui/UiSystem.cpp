/*
 * Runs the UI through the frame: input goes to the focused field and the pointer, layout is
 * settled, and the scene is drawn. Work is put off until someone looks: groups only queue
 * themselves as stale, and Survey settles them before it collects the scene. Probes and drawing go
 * through Survey, so they see the current layout. The static functions reach the one instance
 * through Runtime.
 */
#include "engine/ui/UiSystem.h"

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
namespace {

constexpr float kSameRotation = 0.999999f;

} // namespace

UiSystem::UiSystem() : _arrangedFor(ScreenArea()) {
    // Made first, so that it has read the frame's events by the time that this system runs.
    Runtime::Get<Input>();
}

Area UiSystem::ScreenArea() {
    const Vec2 half = Vec2(Display::Size()) / (2 * Scale());
    return {-half, half};
}

float UiSystem::Scale() {
    const Vec2 fit = Vec2(Display::Size()) / kReferenceSize;
    // The tighter side decides, so the reference size always fits. At 1080x2400 against 540x960
    // the ratios are 2 and 2.5, the scale is 2, and the screen area is 540 by 1200 units.
    return std::min(fit.x, fit.y);
}

Vec3 UiSystem::FromPixel(Vec2 pixel) {
    // Undoes ToPixel: the origin moves from the top left to the middle and Y turns upwards. At
    // 1080x2400, pixel (0, 0) becomes (-270, 600).
    return {(pixel - Vec2(Display::Size()) / 2.0f) * Vec2{1, -1} / Scale(), 0};
}

Vec2 UiSystem::ToPixel(const Vec3& position) {
    return Vec2{position.x, -position.y} * Scale() + Vec2(Display::Size()) / 2.0f;
}

bool UiSystem::RightToLeft() {
    return Runtime::Get<UiSystem>()._rightToLeft;
}

void UiSystem::SetRightToLeft(bool rightToLeft) {
    auto& ui = Runtime::Get<UiSystem>();
    if (std::exchange(ui._rightToLeft, rightToLeft) != rightToLeft) ui.ArrangeCanvases();
}

void UiSystem::Settle() {
    auto& ui = Runtime::Get<UiSystem>();
    // Stores the new area while comparing the old one, so canvases are arranged once for each
    // change of the screen.
    if (std::exchange(ui._arrangedFor, ScreenArea()) != ScreenArea()) ui.ArrangeCanvases();
    // A group that fits its content makes the group around it stale in turn.
    while (!ui._staleGroups.empty()) {
        const Ref<LayoutGroup> group = ui._staleGroups.back();
        // Taken off before the refresh, which may queue further groups at the back. The copy above
        // stays valid if the vector then grows.
        ui._staleGroups.pop_back();
        if (group) group->Refresh();
    }
}

bool UiSystem::Blocks(Vec2 pixel) {
    return UiPointer::Probe(Runtime::Get<UiSystem>().Survey(), pixel).blocked;
}

Ref<Control> UiSystem::ControlAt(Vec2 pixel) {
    return UiPointer::Probe(Runtime::Get<UiSystem>().Survey(), pixel).control;
}

std::optional<Area> UiSystem::ScreenRectOf(const Object& object) {
    Settle();
    const auto rect = object.Find<RectTransform>();
    const auto projection = UiProjection::Of(object);
    return rect && projection ? projection->ToPixels(rect->LocalArea()) : std::nullopt;
}

std::vector<VisibleItem> UiSystem::VisibleItems() {
    std::vector<VisibleItem> items;
    for (const UiNode& node : Runtime::Get<UiSystem>().Survey().Nodes()) {
        Object& object = node.graphic->Self();
        const auto* text = dynamic_cast<const Text*>(node.graphic);
        const bool readable = text && !text->GetText().empty() && text->color.a > 0;
        const bool isControl = node.control && &node.control->Self() == &object;
        if (!readable && !isControl) continue;
        // An item without a clip is cut to the screen, so one lying in the cull margin outside it
        // drops out here.
        const Area shown = node.pixels.Within(node.clip.value_or(Area{{0, 0}, Display::Size()}));
        if (shown.Empty()) continue;
        items.push_back({object, shown, readable ? text->GetText() : "", isControl && node.interactable,
                         readable && text->Clipped()});
    }
    return items;
}

int UiSystem::DrawCalls() {
    return Runtime::Get<UiSystem>()._drawCalls;
}

void UiSystem::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, Ref<Canvas>(canvas));
}

void UiSystem::RefreshLater(LayoutGroup& group) {
    _staleGroups.emplace_back(group);
}

void UiSystem::MoveFocus(Ref<TextField> field) {
    // Moving to the field that already has the focus must not end its edit.
    if (_focus && _focus != field) _focus->EndEdit();
    _focus = field;
    Input::SetTextEntry(bool(field));
}

void UiSystem::Run(Phase phase) {
    if (phase == Phase::Input) {
        TakeInput();
    } else if (phase == Phase::Layout) {
        Settle();
        FaceCamera();
    } else if (phase == Phase::DrawUi) {
        Display::NeedGl();
        // Survey settles once more, so changes made since the layout phase are drawn in this
        // frame.
        _drawCalls = Runtime::Get<UiPainter>().Draw(Survey());
    }
}

void UiSystem::TakeInput() {
    // Typed text goes first, to the field that had the focus before a press in the same frame can
    // take it away.
    for (const TextEdit& edit : Input::Typed()) {
        if (_focus) _focus->Apply(edit);
    }
    const Vec2 pixel = Input::PointerPosition();
    if (Input::PointerPressed()) {
        const Ref<Control> touched = UiPointer::Probe(Survey(), pixel).control;
        if (_focus && touched.Get() != _focus.Get()) _focus->EndEdit();
        _pointer.Press(touched, pixel);
    } else if (Input::PointerReleased()) {
        // Probed afresh, because a tap counts only if the finger leaves on the control that it
        // holds.
        _pointer.Release(UiPointer::Probe(Survey(), pixel).control);
    } else if (Input::PointerHeld()) {
        _pointer.Hold(pixel);
    }
}

void UiSystem::ArrangeCanvases() {
    for (const Ref<Canvas>& canvas : _canvases) {
        if (const auto rect = canvas->Self().Find<RectTransform>()) rect->Arrange();
    }
}

void UiSystem::FaceCamera() {
    const auto camera = Camera::Main();
    if (!camera) return;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas->Space() != CanvasSpace::FacingCamera) continue;
        const Quat view = camera->Self().Rotation();
        // The dot product is 1 or -1 for equal rotations, hence the absolute value. The limit lets
        // differences below about 0.16 degrees pass, so a still camera causes no writes.
        if (std::abs(glm::dot(canvas->Self().Rotation(), view)) < kSameRotation) canvas->Self().SetRotation(view);
    }
}

const UiScene& UiSystem::Survey() {
    Settle();
    _scene.Collect(_canvases);
    // The next call refills this same scene, so the reference should not be kept.
    return _scene;
}

} // namespace Engine
