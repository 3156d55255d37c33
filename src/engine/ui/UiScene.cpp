/*
 * Flattens the canvases into one list of nodes in drawing order, and maps between object planes
 * and pixels. Collect makes a layer of each canvas that sorts on its own, sorts the layers, and
 * walks each tree with Visit. On the way down, a UiNode gathers alpha, clip, control and flags,
 * and is copied out for each graphic near the screen. Drawing and hit tests read the same list, in
 * opposite directions.
 */
#include "engine/ui/UiScene.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

/// Children may reach beyond their canvas, so one is dropped only when it is this many screen units out of view.
constexpr float kCullMargin = 120;

const Canvas* OutermostCanvas(const Object& object) {
    const Canvas* outermost = nullptr;
    // The walk does not stop at the first canvas, so the last one found, nearest the root, wins.
    for (const Object* step = &object; step; step = step->Parent().Get()) {
        if (const auto canvas = step->Find<Canvas>()) outermost = canvas.Get();
    }
    return outermost;
}

std::optional<Mat4> ViewProjectionOf(const Canvas& outermost) {
    // The screen area reaches equally far to both sides of 0, so dividing by its maximum gives -1
    // to 1. If it ends at 270, then x = 135 becomes 0.5.
    if (!outermost.InWorld()) return glm::scale(Mat4(1), Vec3(1.0f / UiSystem::ScreenArea().max, 0));
    const auto camera = Camera::Main();
    return camera ? std::optional(camera->ViewProjection()) : std::nullopt;
}

bool NearScreen(const std::optional<Area>& pixels) {
    return pixels && pixels->Grown(kCullMargin * UiSystem::Scale()).Overlaps({{0, 0}, Display::Size()});
}

// Called from the root downwards: alphas multiply, flags can only be switched off, sinks add up,
// and a nearer control replaces the one above it. Greyness, once set, stays.
void Inherit(const Object& object, UiNode& node) {
    if (const auto group = object.Find<CanvasGroup>(); group && group->IsEnabled()) {
        node.alpha *= Clamp01(group->alpha);
        node.blocksPointer &= group->blocksPointer;
        node.interactable &= group->interactable;
    }
    if (const auto control = object.Find<Control>(); control && control->IsEnabled()) {
        node.control = control.Get();
        node.grey |= control->greyed || (control->greysOut && !control->interactable);
        if (control->IsPressed()) node.sink += control->sinkDepth;
    }
}

void InheritFromAncestors(const Object& object, UiNode& node) {
    if (const auto parent = object.Parent()) {
        // The parent's own ancestors go first, so that the nearest control is the last one
        // written.
        InheritFromAncestors(*parent, node);
        Inherit(*parent, node);
    }
}

} // namespace

std::optional<UiProjection> UiProjection::Of(const Object& object) {
    const Canvas* canvas = OutermostCanvas(object);
    const auto viewProjection = canvas ? ViewProjectionOf(*canvas) : std::nullopt;
    if (!viewProjection) return std::nullopt;
    return UiProjection{*viewProjection * object.WorldMatrix()};
}

std::optional<Area> UiProjection::ToPixels(const Area& area) const {
    const Vec2 half = Vec2(Display::Size()) / 2.0f;
    // Starts inside out, so that the first corner sets both ends.
    Area pixels{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& share : Area::kCorners) {
        const Vec4 clip = ToClip(area.At(share));
        if (clip.w <= 0) return std::nullopt;
        const Vec2 pixel = half + half * Vec2{clip.x, -clip.y} / clip.w;
        pixels = {glm::min(pixels.min, pixel), glm::max(pixels.max, pixel)};
    }
    return pixels;
}

std::optional<Vec2> UiProjection::FromPixel(Vec2 pixel) const {
    // Points on the plane have z = 0 and the depth of the result is not needed, so dropping the z
    // column and the z row leaves a 3x3 matrix that can be inverted.
    const auto flat = [this](int column) { return Vec3{matrix[column].x, matrix[column].y, matrix[column].w}; };
    const glm::mat3 toScreen{flat(0), flat(1), flat(3)};
    // This turns away zero, but also subnormal, infinite and NaN determinants, whose inverse would
    // be useless.
    if (!std::isnormal(glm::determinant(toScreen))) return std::nullopt;
    const Vec2 device = 2.0f * pixel / Vec2(Display::Size()) - 1.0f;
    const Vec3 point = glm::inverse(toScreen) * Vec3{device.x, -device.y, 1};
    return Vec2(point) / point.z;
}

void UiScene::Collect(const std::vector<Ref<Canvas>>& canvases) {
    _layers.clear();
    _nodes.clear();
    for (const Ref<Canvas>& canvas : canvases) AddLayer(*canvas);
    // Age is the place in the order of adding. It settles ties, which this sort would otherwise
    // leave in any order.
    std::ranges::sort(
        _layers, {}, [](const Layer& layer) { return std::tuple(layer.pass, layer.order, layer.nearness, layer.age); });
    for (const Layer& layer : _layers) {
        UiNode inherited{.pass = layer.pass};
        // The walk starts at the canvas, so what lies above it is gathered separately. Clips are
        // not, so a canvas with its own sorting is free of the clip areas around it.
        InheritFromAncestors(layer.canvas->Self(), inherited);
        Visit(layer.canvas->Self(), layer, inherited);
    }
}

void UiScene::AddLayer(const Canvas& canvas) {
    const Canvas& outermost = *OutermostCanvas(canvas.Self());
    const auto viewProjection = ViewProjectionOf(outermost);
    // A nested canvas without its own sorting gets no layer, because Visit reaches it through its
    // parent's.
    if (!viewProjection || (&outermost != &canvas && !canvas.overrideSorting)) return;
    Layer layer{UiPass::Screen, canvas.sortingOrder, 0, _layers.size(), &canvas, *viewProjection};
    if (outermost.InWorld()) {
        const UiProjection projection{*viewProjection * outermost.Self().WorldMatrix()};
        if (!NearScreen(projection.ToPixels(outermost.Rect().LocalArea()))) return;
        layer.pass = outermost.hiddenByWorld ? UiPass::World : UiPass::OverWorld;
        // Nothing writes depth here, so what lies on the floor must come before all that stands on it.
        layer.nearness =
            outermost.Space() == CanvasSpace::Floor ? std::numeric_limits<float>::lowest() : -projection.matrix[3].w;
    }
    _layers.push_back(layer);
}

void UiScene::Visit(const Object& object, const Layer& layer, UiNode inherited) {
    Inherit(object, inherited);
    if (inherited.alpha <= 0) return;
    if (const auto rect = object.Find<RectTransform>()) {
        const UiProjection projection{layer.viewProjection * object.WorldMatrix()};
        const auto pixels = projection.ToPixels(rect->LocalArea());
        const auto graphic = object.Find<Graphic>();
        // Only the graphic itself is dropped when out of view. The walk goes on to its children,
        // which may reach back in.
        if (graphic && graphic->IsEnabled() && NearScreen(pixels)) {
            UiNode& node = _nodes.emplace_back(inherited);
            node.graphic = graphic.Get();
            node.projection = projection;
            node.pixels = *pixels;
            // The control's own flag touches this node alone, so a control nested in a disabled
            // one can still be used.
            node.interactable &= node.control && node.control->interactable;
        }
        // Set after the node was stored, so a clip area cuts its children but not its own graphic.
        // Nested clips intersect.
        if (pixels && object.Find<ClipArea>()) inherited.clip = pixels->Within(inherited.clip.value_or(*pixels));
    }
    for (const Object* child : object.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        const auto nested = child->Find<Canvas>();
        // A canvas with its own sorting is left to its own layer, and a disabled one hides all
        // below it.
        if (!nested || (nested->IsEnabled() && !nested->overrideSorting)) Visit(*child, layer, inherited);
    }
}

} // namespace Engine
