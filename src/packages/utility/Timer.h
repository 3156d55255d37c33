#pragma once

#include "packages/Corvex.h"

namespace Corvex {

/// Delayed calls in game time. They are dropped if the host's object is hidden or destroyed first.
struct Timer {
    using Task = std::function<void()>;

    static void Schedule(Component& host, float delay, Task task) { host.After(delay, std::move(task)); }
};

/// A countdown in game time, which ends early as a `Timer` does.
class TimerController {
public:
    /// Runs `loopTask` `delay` + 1 times, `timeCounter` seconds apart and the first time at once; `endTask` follows
    /// one interval later. Either may be empty.
    static void Schedule(Component& host, int delay, int timeCounter, Timer::Task loopTask, Timer::Task endTask) {
        host.StartRoutine(CountDown(delay, timeCounter, std::move(loopTask), std::move(endTask)));
    }

private:
    static Routine CountDown(int counter, int seconds, Timer::Task loopTask, Timer::Task endTask) {
        for (; counter >= 0; --counter) {
            if (loopTask) loopTask();
            co_await Seconds(float(seconds));
        }
        if (endTask) endTask();
    }
};

} // namespace Corvex
