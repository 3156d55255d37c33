#pragma once

#include "engine/core/Random.h"
#include "play/Driver.h"

namespace Quillmont {

/// Plays with no sense at all, to find what breaks. The same seed gives the same antics.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    void PlayFor(double seconds);

private:
    void Act(double secondsLeft);
    void DoubleTap();
    void Drag();
    void Wander(double secondsLeft);
    Vec2 AnyPoint();
    /// Buttons are too small to be hit often by chance, so half of all taps aim at one.
    Vec2 TapTarget();

    Driver& _driver;
    RandomSource _random; ///< Its own, so that the game's draws are not disturbed.
};

} // namespace Quillmont
