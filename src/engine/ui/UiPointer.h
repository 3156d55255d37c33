#pragma once

#include "engine/ui/UiScene.h"

namespace Engine {

/// Follows the finger from its press to its release, and tells the control that has it.
class UiPointer {
public:
    struct Hit {
        Ref<Control> control; ///< Absent also if the one there is not interactable.
        bool blocked = false;
    };

    static Hit Probe(const UiScene& scene, Vec2 pixel);

    void Press(Ref<Control> control, Vec2 pixel);
    void Hold(Vec2 pixel);
    void Release(Ref<Control> underFinger);

private:
    void LetGo();
    static Ref<Control> ScrollerAround(const Control& inner);

    Ref<Control> _held;
    Vec2 _pressedAt{};
};

} // namespace Engine
