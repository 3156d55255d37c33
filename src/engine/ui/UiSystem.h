#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Area.h"
#include "engine/ui/UiPointer.h"

namespace Engine {

class Canvas;
class LayoutGroup;
class Object;
class TextField;

/// A text or a control that the player can see.
struct VisibleItem {
    Ref<Object> object;
    Area rect; ///< Pixels from the top left, cut to what shows.
    std::string text;
    bool button = false;  ///< It is a control that takes touches.
    bool clipped = false; ///< The text does not fit.
};

/// Lays out, touches and draws the canvases, also while the runtime is suspended. Pixels count from the top left.
class UiSystem final : public System {
public:
    static constexpr Vec2 kReferenceSize{540, 960};

    UiSystem();

    /// The screen as a screen canvas sees it: centred, and never smaller than the reference size.
    static Area ScreenArea();
    /// Pixels per unit of a screen canvas.
    static float Scale();
    /// Between pixels and the world positions of objects on a screen canvas.
    static Vec3 FromPixel(Vec2 pixel);
    static Vec2 ToPixel(const Vec3& position);

    static bool RightToLeft();
    static void SetRightToLeft(bool rightToLeft);
    /// Brings every layout up to date now, for code that reads positions straight after a change.
    static void Settle();

    /// Whether a touch there lands on the UI. The joystick does not count.
    static bool Blocks(Vec2 pixel);
    /// The control that would take a touch there, if any.
    static Ref<Control> ControlAt(Vec2 pixel);
    /// None for an object that has no rectangle on a canvas, or is behind the camera.
    static std::optional<Area> ScreenRectOf(const Object& object);
    /// From back to front.
    static std::vector<VisibleItem> VisibleItems();
    /// Of the last picture.
    static int DrawCalls();

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class TextField;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void RefreshLater(LayoutGroup& group);
    void MoveFocus(Ref<TextField> field);

    void Run(Phase phase) override;
    void TakeInput();
    void ArrangeCanvases();
    void FaceCamera();
    const UiScene& Survey();

    std::vector<Ref<Canvas>> _canvases; ///< In the order shown.
    std::vector<Ref<LayoutGroup>> _staleGroups;
    UiScene _scene;
    UiPointer _pointer;
    Ref<TextField> _focus;
    Area _arrangedFor;
    bool _rightToLeft = false;
    int _drawCalls = 0;
};

} // namespace Engine
