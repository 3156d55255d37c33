#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Clip.h"

namespace Engine {

/// The rules by which parameters choose a clip, read from `animators/<key>.json`:
///
///     {"parameters": {"State": 0, "Speed": 1}, "fade": 0.15, "states": [
///         {"name": "Walk", "clip": "people/walk", "when": {"State": 1}, "speed": "Speed"},
///         {"name": "Idle", "clip": "people/idle"},
///         {"name": "Wave", "clip": "people/wave", "trigger": "Wave", "when": {"State": 0}}]}
///
/// The first state without a trigger whose "when" holds is played; with none, the parts rest. A state with a trigger
/// cuts in once that is set and its "when" holds, and plays once; with "hold" it stays until another one cuts in.
/// Bools are 0 and 1. A state may have its own "fade", the seconds taken to blend into it.
struct AnimatorController {
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };
    struct Condition {
        size_t parameter;
        float equals;
    };
    struct State {
        std::string name;
        const Clip* clip = nullptr;
        std::vector<Condition> when;
        std::optional<size_t> trigger, speed; ///< Parameters.
        float fade = 0;
        bool hold = false;
    };

    /// Read once per run.
    static const AnimatorController& Load(std::string_view key);
    explicit AnimatorController(const Data& data);

    std::optional<size_t> FindParameter(std::string_view name) const;
    /// Raises an error if there is none.
    const State& StateNamed(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    float fade; ///< Seconds.

private:
    State ReadState(const Data& data);
};

} // namespace Engine
