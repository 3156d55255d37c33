#pragma once

#include <functional>

#include "game/Quillmont.h"

namespace Quillmont {

/// Counts game seconds down on a host, starting with the frame in which it is made. It runs on when it is let go of.
class CountDown {
public:
    CountDown() = default;
    /// `onUpdate` gets the seconds left on every frame; `onEnd` follows a frame after they ran out. Both may be empty.
    CountDown(Component& host, std::function<void(float)> onUpdate, std::function<void()> onEnd, float seconds);

    /// Calls nothing back.
    void StopCountDown() { _routine.Stop(); }

private:
    RoutineHandle _routine;
};

} // namespace Quillmont
