/*
 * Builds a controller from its JSON data and looks up parameters and states by name. Parameters
 * are read before the states, which refer to them by index, so the animator can keep its values in
 * a plain vector of the same order.
 */
#include "engine/motion/AnimatorController.h"

#include <algorithm>

#include "engine/core/Data.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace {

constexpr float kDefaultFade = 0.15f;

} // namespace

const AnimatorController& AnimatorController::Load(std::string_view key) {
    return DataAsset<AnimatorController>(key, "animators");
}

AnimatorController::AnimatorController(const Data& data) : fade(data.Get("fade", kDefaultFade)) {
    if (data.Has("parameters")) {
        for (const auto& [name, value] : data["parameters"].Members()) parameters.push_back({name, value.As<float>()});
    }
    // Needs `fade` and the declared parameters, which `ReadState` uses as the default and for its
    // lookups.
    for (const Data& state : data["states"].Items()) states.push_back(ReadState(state));
}

AnimatorController::State AnimatorController::ReadState(const Data& data) {
    // Turns a name into its index, or fails at the data that holds it, so a misspelt name shows up
    // on loading.
    const auto declared = [&](const std::string& name) {
        const std::optional<size_t> index = FindParameter(name);
        if (!index) data.Fail("there is no parameter \"" + name + "\"");
        return *index;
    };
    State state;
    state.name = data.Get<std::string>("name");
    state.clip = &Clip::Load(data.Get<std::string>("clip"));
    state.fade = data.Get("fade", fade);
    state.hold = data.Get("hold", false);
    if (data.Has("speed")) state.speed = declared(data.Get<std::string>("speed"));
    if (data.Has("when")) {
        for (const auto& [name, value] : data["when"].Members())
            state.when.push_back({declared(name), value.As<float>()});
    }
    if (data.Has("trigger")) {
        const auto name = data.Get<std::string>("trigger");
        // A trigger needs no declaration: the first state to name it adds it, and later ones share
        // it. Adding at the end leaves the indices already handed out valid, where pointers might
        // not survive the vector's growth.
        if (!FindParameter(name)) parameters.push_back({.name = name, .isTrigger = true});
        state.trigger = FindParameter(name);
    }
    return state;
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return size_t(found - parameters.begin());
}

const AnimatorController::State& AnimatorController::StateNamed(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    // Unlike an unknown parameter, an unknown state has no harmless default to return.
    if (found == states.end()) Raise("The animator has no state \"{}\"", name);
    return *found;
}

} // namespace Engine
