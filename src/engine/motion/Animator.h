#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/motion/AnimatorController.h"
#include "engine/motion/Puppet.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// Plays clips on the named parts below its object, as its parameters and its controller choose. Disabled, it leaves
/// the pose as it is; enabled or shown again, it starts afresh with the parameters that it has.
class Animator final : public Component {
public:
    explicit Animator(std::string_view controllerKey) { SetController(controllerKey); }

    /// Parameters that both controllers have keep their values.
    void SetController(std::string_view key);
    /// Makes a state of the present controller play another clip, on this animator only.
    void OverrideClip(std::string_view state, std::string_view clipKey);

    // Setting a parameter that the controller lacks does nothing.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a state takes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool HasTrigger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return int(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Plays a state until the parameters choose another than they do now.
    void CrossFade(std::string_view state, float seconds);

    // These three already follow the parameters and triggers just set. With no state they give "" and 0.
    std::string_view StateName();
    /// Seconds at speed 1.
    float StateLength();
    /// 1 at the end of the clip; it counts on through loops.
    float StateProgress();

    /// Calls `handler` whenever a clip passes the event of that name.
    template <class Handler>
    ListenerId OnEventNamed(std::string name, Component& owner, Handler handler) {
        return OnEvent.Add(owner, [name = std::move(name), handler = std::move(handler)](std::string_view event) {
            if (event == name) handler();
        });
    }

    Notification<std::string_view> OnEvent;
    float speed = 1;
    bool unscaledTime = false;
    /// Above 0, the parts are posed only while the main camera may see what lies within this many metres of the object
    /// (at its scale), or its shadow: out of sight, time and events run on, parts are still shown and hidden, and the
    /// first frame in sight poses them in full. For figures whose limbs nothing but the picture reads.
    float sightReach = 0;

private:
    friend class AnimatorSystem;
    using State = AnimatorController::State;

    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds, const DrawList* sight);
    bool OutOfSight(const DrawList* sight) const;
    void CatchUp(const DrawList* sight);
    void PoseNow();
    void Choose();
    bool Holds(const State& state) const;
    void Enter(const State* state, float fade);
    void RaiseEvents(const Clip& clip, float from, float to);

    const AnimatorController* _controller = nullptr;
    std::vector<float> _values; ///< By parameter.
    std::map<const State*, const Clip*> _overrides;
    const State* _chosen = nullptr; ///< By the parameters; a trigger or a cross-fade may be playing another.
    const State* _state = nullptr;
    const Clip* _clip = nullptr;
    Puppet _puppet;
    float _progress = 0;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
    float _share = 0, _blend = 1; ///< Of the pose of this frame.
    bool _stale = false;          ///< The parts lag behind the clip, out of sight.
    bool _posed = false;          ///< There is a pose to fade from.
    bool _listed = false;
};

} // namespace Engine
