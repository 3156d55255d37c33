/*
 * Advances running animators once a frame, choosing a state from the parameters, moving through
 * its clip, posing the puppet and raising events. `AnimatorSystem` calls `Advance` in the
 * Animators phase; each call goes through `Choose`, which switches states by way of `Enter`.
 * Animators out of sight are marked stale and only show or hide parts, and those that the cameras
 * have brought into sight by the Particles phase are posed then, from the share and blend already
 * worked out.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

/// Advances the animators that are running.
class AnimatorSystem final : public System {
public:
    void Add(Animator& animator) {
        // The flag stays set until the sweep in `Run`, so disabling and enabling an animator
        // within a frame doesn't list it twice.
        if (!std::exchange(animator._listed, true)) _animators.push_back(animator);
    }

    void Run(Phase phase) override {
        // Once the cameras have moved, what has come into sight is posed before it is drawn.
        if (phase == Phase::Particles) return CatchUp();
        if (phase != Phase::Animators) return;
        const DrawList* sight = Sight();
        // By index, because an event's handler may enable another animator and so grow the list.
        for (size_t i = 0; i < _animators.size(); ++i) {
            Animator* animator = _animators[i].Get();
            if (!animator || !animator->IsRunning()) continue;
            Guard([animator, sight] {
                animator->Advance(animator->unscaledTime ? Time::RealDelta() : Time::Delta(), sight);
            });
            if (animator->_stale) _unposed.push_back(*animator);
        }
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            // The assignment both decides whether the animator stays and clears its flag when it
            // goes, so that `Add` can list it again.
            return !animator || !(animator->_listed = animator->IsRunning());
        });
    }

private:
    /// A scene without a camera has no world to draw either.
    static const DrawList* Sight() {
        RenderWorld* world = Runtime::Find<RenderWorld>();
        return world ? world->Sight() : nullptr;
    }

    void CatchUp() {
        if (_unposed.empty()) return;
        const DrawList* sight = Sight();
        for (const Ref<Animator>& animator : _unposed) {
            // Checked anew, since the animator may have been destroyed or disabled after the
            // Animators phase.
            if (animator && animator->IsRunning()) Guard([&animator, sight] { animator->CatchUp(sight); });
        }
        _unposed.clear();
    }

    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<Animator>> _unposed;
};

void Animator::SetController(std::string_view key) {
    const AnimatorController& next = AnimatorController::Load(key);
    if (&next == _controller) return;
    std::vector<float> values;
    for (const auto& parameter : next.parameters) {
        // Values are matched by name, as the same parameter may have another index in the new
        // controller.
        const auto kept = _controller ? _controller->FindParameter(parameter.name) : std::nullopt;
        values.push_back(kept ? _values[*kept] : parameter.initial);
    }
    _values = std::move(values);
    _controller = &next;
    _chosen = nullptr;
    // The old state's indices don't fit the new values, so it is left at once. In the constructor
    // there is no state yet, and the puppet isn't touched.
    if (_state) Enter(nullptr, next.fade);
}

void Animator::OverrideClip(std::string_view state, std::string_view clipKey) {
    const State& slot = _controller->StateNamed(state);
    const Clip* clip = _overrides[&slot] = &Clip::Load(clipKey);
    // The clip restarts only if this state is playing and its clip really changes.
    if (_state == &slot && _clip != clip) Enter(_state, slot.fade);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = _controller->FindParameter(name)) _values[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = _controller->FindParameter(name);
    return index ? _values[*index] : 0;
}

bool Animator::HasTrigger(std::string_view name) const {
    const auto index = _controller->FindParameter(name);
    return index && _controller->parameters[*index].isTrigger;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    // Settles `_chosen` for the present parameters first. Otherwise the next `Choose` could take
    // an earlier change for a new one and end the cross-fade at once.
    Choose();
    Enter(&_controller->StateNamed(state), seconds);
}

std::string_view Animator::StateName() {
    Choose();
    return _state ? std::string_view(_state->name) : "";
}

float Animator::StateLength() {
    Choose();
    return _clip ? _clip->length : 0;
}

float Animator::StateProgress() {
    Choose();
    return _progress;
}

void Animator::OnEnabled() {
    Runtime::Get<AnimatorSystem>().Add(*this);
}

void Animator::OnDisabled() {
    // Triggers left over must not cut in when the animator is enabled again.
    for (const State& state : _controller->states) {
        if (state.trigger) _values[*state.trigger] = 0;
    }
    _posed = false;
    _chosen = nullptr;
    Enter(nullptr, 0);
}

void Animator::Advance(float seconds, const DrawList* sight) {
    Choose();
    // Handlers of events may change the state, so the clip and both ends of the stretch are kept
    // in locals.
    const Clip* clip = _clip;
    const float before = _progress;
    // Progress counts clip lengths: 0.1 s at speed 1 in a clip of 2 s adds 0.05.
    if (clip) _progress += seconds * speed * (_state->speed ? _values[*_state->speed] : 1) / clip->length;
    const float after = _progress;

    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    _posed = true;
    _share = clip && clip->loop ? glm::fract(after) : after;
    // With 0.05 s left of a fade of 0.2 s, the new clip has a blend of 0.75.
    _blend = _fadeLeft > 0 ? 1 - _fadeLeft / _fadeSeconds : 1;
    _stale = OutOfSight(sight);
    if (_stale) {
        _puppet.PoseShownOnly(_share, Self());
    } else {
        _puppet.Pose(_share, _blend, Self());
    }
    if (clip) RaiseEvents(*clip, before, after);
}

bool Animator::OutOfSight(const DrawList* sight) const {
    if (!sight || sightReach <= 0 || _puppet.MovesRoot()) return false;
    const Mat4& placement = Self().WorldMatrix();
    // The longest axis counts, so the box is large enough under uneven scale: scales 1, 2, 1 and a
    // reach of 3 give 6 each way.
    const float scale = std::sqrt(
        std::max({glm::dot(Vec3(placement[0]), Vec3(placement[0])), glm::dot(Vec3(placement[1]), Vec3(placement[1])),
                  glm::dot(Vec3(placement[2]), Vec3(placement[2]))}));
    const Vec3 at(placement[3]), reach(sightReach * scale);
    return !sight->SeesShadowOf({at - reach, at + reach});
}

void Animator::CatchUp(const DrawList* sight) {
    if (_stale && !OutOfSight(sight)) PoseNow();
}

void Animator::PoseNow() {
    _stale = false;
    _puppet.Pose(_share, _blend, Self());
}

// A trigger goes before the ordinary choice, and the first state in the controller's order wins in
// both. A set trigger whose conditions don't hold stays set and waits.
void Animator::Choose() {
    const State* chosen = nullptr;
    const State* triggered = nullptr;
    for (const State& state : _controller->states) {
        if (!Holds(state)) continue;
        if (!state.trigger && !chosen) chosen = &state;
        if (state.trigger && !triggered && _values[*state.trigger] != 0) triggered = &state;
    }
    const bool choiceChanged = std::exchange(_chosen, chosen) != chosen;
    if (triggered) {
        _values[*triggered->trigger] = 0;
        return Enter(triggered, triggered->fade);
    }
    const bool cutIn = _state && _state->trigger;
    // A state cut in by trigger ends when its conditions fail or, without `hold`, at progress 1; a
    // changed choice waits until then. Other states end only when the choice itself changes, which
    // is what lets a cross-fade last.
    const bool over = cutIn ? !Holds(*_state) || (_progress >= 1 && !_state->hold) : choiceChanged;
    if (over && _state != chosen) Enter(chosen, chosen ? chosen->fade : _controller->fade);
}

bool Animator::Holds(const State& state) const {
    // An empty list holds, so a state without conditions serves as the fallback for those before
    // it.
    return std::ranges::all_of(state.when, [this](const auto& test) { return _values[test.parameter] == test.equals; });
}

void Animator::Enter(const State* state, float fade) {
    // The next clip fades from the pose of this moment.
    if (_stale) PoseNow();
    const auto replaced = _overrides.find(state);
    _state = state;
    _clip = replaced != _overrides.end() ? replaced->second : state ? state->clip : nullptr;
    _progress = 0;
    // Without an earlier pose there is nothing to fade from, and the clip starts at full blend.
    _fadeSeconds = _fadeLeft = _posed ? fade : 0;
    _puppet.Follow(_clip, Self());
}

void Animator::RaiseEvents(const Clip& clip, float from, float to) {
    for (const Clip::Event& event : clip.events) {
        // Finds the event's first pass at or after `from`: share 0.25 with `from` 1.9 gives 2.25,
        // raised if `to` is 2.3. Since `to` itself is left out, an event on the border of two
        // frames is raised by the second only.
        const float next = clip.loop ? event.share + std::ceil(from - event.share) : event.share;
        if (from <= next && next < to) OnEvent(event.name);
    }
}

} // namespace Engine
