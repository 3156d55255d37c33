#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Takes the touches that land on its object's graphic, or on any below it.
class Control : public UiComponent {
public:
    bool IsPressed() const { return _pressed; }

    bool interactable = true;
    bool greysOut = false; ///< While it is not interactable.
    bool greyed = false;   ///< Even while it is interactable: for a price that cannot be paid now, yet answers a tap.
    float sinkDepth = 0;   ///< How far it is drawn lower while pressed.

protected:
    /// What a control does about a finger that others may want too.
    enum class Grip {
        Tap,        ///< A scroll view around it takes over once the finger moves.
        Drag,       ///< It keeps the finger.
        Scroll,     ///< It keeps the finger, and takes moving ones from the taps inside it.
        Background, ///< It gets only what no other graphic does.
    };
    virtual Grip GetGrip() const { return Grip::Tap; }

    // Points are in the object's own space.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// Ends every press, also one that was taken over.
    virtual void OnRelease() {}
    /// The finger went down and came up on it.
    virtual void OnTap() {}

private:
    friend class UiPointer;

    bool _pressed = false;
};

} // namespace Engine
