#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// Passes an event of a figure's clip on to whoever owns the figure.
class AnimationEventContainer final : public Component {
public:
    void RaiseAnimationEvent() { animationAction(); }

    Notification<> animationAction;
};

} // namespace Quillmont
