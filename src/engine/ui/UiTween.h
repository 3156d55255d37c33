#pragma once

#include <string>

#include "engine/motion/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

/// The tweens of UI components. Each one's target, for `Tween::KillAll`, is the component.
class UiTween {
public:
    static Tween Fill(Image& image, float to, float seconds);
    static Tween Fade(Graphic& graphic, float to, float seconds);
    static Tween Fade(CanvasGroup& group, float to, float seconds);
    static Tween Tint(Graphic& graphic, Color to, float seconds);
    static Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds);
    static Tween AnchoredMoveX(RectTransform& rect, float to, float seconds);
    static Tween AnchoredMoveY(RectTransform& rect, float to, float seconds);
    /// Sets the text at once, and shows it character by character at an even pace.
    static Tween Type(Text& label, std::string text, float seconds);
};

} // namespace Engine
