#pragma once

#include "engine/scene/Component.h"
#include "packages/Corvex.h"

namespace Corvex {

/// Delayed calls in game time.
struct Timer {
    /// The task is dropped if the host's object is hidden or destroyed first.
    static void Schedule(Component& host, float delay, std::function<void()> task) {
        host.After(delay, std::move(task));
    }
};

} // namespace Corvex
