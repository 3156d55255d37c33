#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/motion/TweenState.h"

namespace Engine {

/// Advances every tween, oldest first, and recycles the states of those that have ended.
class TweenSystem final : public System {
public:
    TweenState& Add();
    /// Hands a property over from the older tweens on it to one that is starting.
    void Claim(TweenState& newer);
    void Run(Phase phase) override;

    template <class Test>
    void KillIf(Test test) {
        for (size_t i = 0; i < _running.size(); ++i) {
            if (TweenState& tween = **_running[i]; !tween.ended && test(tween)) tween.Kill();
        }
    }
    size_t Count() const { return _running.size(); }

private:
    using Slot = std::optional<TweenState>;

    void Recycle();

    std::deque<Slot> _slots;
    std::vector<Slot*> _running, _free;
};

} // namespace Engine
