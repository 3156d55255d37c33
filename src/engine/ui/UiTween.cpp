/*
 * Builds tweens by giving `Tween::To` a pair of lambdas, one that reads a property of a UI
 * component and one that writes it. Plain fields share one helper and the single axes of a
 * position share another, while values behind a setter get lambdas of their own. The lambdas hold
 * references, so the component has to live as long as its tween runs.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// `field` has to be a part of `owner`: both lambdas keep a reference to it after this call
// returns.
template <class T>
Tween OfField(const Component& owner, TweenProperty property, T& field, T to, float seconds) {
    return Tween::To(
        owner, property, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

Tween AlongAxis(RectTransform& rect, TweenProperty property, int axis, float to, float seconds) {
    const auto write = [&rect, axis](float value) {
        // The position is read afresh on each write and only one axis replaced, so a move along x
        // and one along y can run together without undoing each other.
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return Tween::To(
        rect, property, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, write, to, seconds);
}

} // namespace

Tween UiTween::Fill(Image& image, float to, float seconds) {
    return Tween::To(
        image, TweenProperty::Fill, [&image] { return image.Fill(); }, [&image](float share) { image.SetFill(share); },
        to, seconds);
}

Tween UiTween::Fade(Graphic& graphic, float to, float seconds) {
    return OfField(graphic, TweenProperty::Alpha, graphic.color.a, to, seconds);
}

Tween UiTween::Fade(CanvasGroup& group, float to, float seconds) {
    return OfField(group, TweenProperty::Alpha, group.alpha, to, seconds);
}

Tween UiTween::Tint(Graphic& graphic, Color to, float seconds) {
    return OfField(graphic, TweenProperty::Color, graphic.color, to, seconds);
}

Tween UiTween::AnchoredMove(RectTransform& rect, Vec2 to, float seconds) {
    const auto write = [&rect](Vec2 position) { rect.SetAnchoredPosition(position); };
    return Tween::To(
        rect, TweenProperty::Position, [&rect] { return rect.AnchoredPosition(); }, write, to, seconds);
}

Tween UiTween::AnchoredMoveX(RectTransform& rect, float to, float seconds) {
    return AlongAxis(rect, TweenProperty::X, 0, to, seconds);
}

Tween UiTween::AnchoredMoveY(RectTransform& rect, float to, float seconds) {
    return AlongAxis(rect, TweenProperty::Y, 1, to, seconds);
}

Tween UiTween::Type(Text& label, std::string text, float seconds) {
    label.SetText(std::move(text));
    // Hides the new text at once, before the tween makes its first write.
    label.shownCharacters = 0;
    const auto write = [&label](float share) {
        // The count is taken from the current layout at each step and rounded down: of 9
        // characters, a share of 0.5 shows 4, and the last one appears only when the share reaches
        // 1.
        label.shownCharacters = size_t(share * float(label.Layout().characterCount));
    };
    return Tween::To(
               label, TweenProperty::Text, [] { return 0.0f; }, write, 1.0f, seconds)
        .Ease(Ease::Linear);
}

} // namespace Engine
