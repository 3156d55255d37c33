// Tweens: values that glide to a goal. One starts by itself; the handle is only for options and for ending it early.
//
//     Tween::LocalJump(sheet, slot, 1, 1, 0.2f).Ease(Ease::InQuad).OnComplete(*this, [this] { Landed(); });
//     Tween::Sequence().Append(Tween::Scale(star, 1.3f, 0.1f)).AppendInterval(1).Append(Tween::Scale(star, 0, 0.3f));
#pragma once

#include <string_view>

#include "engine/motion/TweenState.h"

namespace Engine {

class Object;

/// Names a running tween; once that has ended, every call on the handle is harmless. The start value is taken at the
/// first update. A tween goes on while its target is hidden, and ends silently when it is gone.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Object& object, const Vec3& to, float seconds);
    static Tween LocalMove(Object& object, const Vec3& to, float seconds);
    /// `axis` is `TweenProperty::X`, `Y` or `Z`.
    static Tween MoveAxis(Object& object, TweenProperty axis, float to, float seconds);
    static Tween LocalMoveAxis(Object& object, TweenProperty axis, float to, float seconds);
    static Tween Jump(Object& object, const Vec3& to, float height, int jumps, float seconds);
    static Tween LocalJump(Object& object, const Vec3& to, float height, int jumps, float seconds);
    /// The shortest way.
    static Tween Rotate(Object& object, const Vec3& degrees, float seconds);
    static Tween LocalRotate(Object& object, const Vec3& degrees, float seconds);
    /// Turns by `degrees` about its own axes, through whole turns too.
    static Tween Spin(Object& object, const Vec3& degrees, float seconds);
    static Tween Scale(Object& object, const Vec3& to, float seconds);
    static Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

    // These swing the local pose and bring it back, also when killed. `vibrato` is swings per second, `elasticity` how
    // far a punch swings back past its base (0 to 1), `randomness` how many degrees a shake strays from its line.
    static Tween PunchPosition(Object& object, const Vec3& by, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Object& object, const Vec3& by, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Object& object, const Vec3& by, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(Object& object, const Vec3& by, float seconds, int vibrato = 10, float randomness = 90);
    static Tween ShakeRotation(Object& object, const Vec3& by, float seconds, int vibrato = 10, float randomness = 90);
    static Tween ShakeScale(Object& object, const Vec3& by, float seconds, int vibrato = 10, float randomness = 90);

    /// Any float, vector or colour of `target`. `read` and `write` run only while it lives, so they may point to it.
    template <class T, class Read, class Write>
    static Tween To(const Referable& target, TweenProperty property, Read read, Write write, T to, float seconds) {
        Tween tween = Begin(&target, property, seconds);
        tween._state->read.Hold([read] { return Pack(T(read())); });
        tween._state->write.Hold([write](const Vec4& value) { write(Unpack<T>(value)); });
        tween._state->to = Pack(to);
        return tween;
    }
    /// Hands `write` the values between two known ends.
    template <class T, class Write>
    static Tween Value(const Referable& owner, T from, std::type_identity_t<T> to, float seconds, Write write) {
        return To(
            owner, TweenProperty::None, [from] { return from; }, std::move(write), to, seconds);
    }

    /// Plays steps in turn, on its own clock. It ends as a whole when a step is killed or loses its target.
    static Tween Sequence();
    Tween Append(Tween step) const;
    /// Starts together with the step appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    template <class Call>
    Tween AppendCallback(Call call) const {
        return Append(Begin(nullptr, TweenProperty::None, 0).OnComplete(std::move(call)));
    }

    /// Out-quad unless set.
    Tween Ease(Engine::Ease ease) const;
    Tween Delay(float seconds) const;
    /// A sequence always restarts.
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Runs on real time, also while the game stands still.
    Tween Unscaled() const;
    Tween Id(std::string_view id) const;
    /// Makes a punch of a tween made with `To`, whose goal is then the offset.
    Tween AsPunch(int vibrato, float elasticity) const;

    template <class Call>
    Tween OnUpdate(Call call) const {
        if (Running()) _state->onUpdate.Hold(std::move(call));
        return *this;
    }
    /// Not called when the tween is killed or its target is gone. Capture anything but the target as a `Ref`.
    template <class Call>
    Tween OnComplete(Call call) const {
        if (Running()) _state->onComplete.Hold(std::move(call));
        return *this;
    }
    /// Called only if `owner` still lives, so it may capture the owner's `this`.
    template <class Call>
    Tween OnComplete(const Referable& owner, Call call) const {
        return OnComplete([life = owner.Life(), call = std::move(call)]() mutable {
            if (life.Alive()) call();
        });
    }

    bool Running() const { return _life.Alive(); }
    void Kill() const;
    /// Kills every tween whose target is this very object or component.
    static void KillAll(const Referable& target);
    static void KillAll(std::string_view id);

private:
    static Tween Begin(const Referable* target, TweenProperty property, float seconds);
    Tween Along(TweenState::Path path, float strength = 0, int count = 1) const;
    Tween AsShake(int vibrato, float randomness) const;
    Tween Insert(Tween step, float start) const;

    static Vec4 Pack(float value) { return {value, 0, 0, 0}; }
    static Vec4 Pack(const Vec2& value) { return {value, 0, 0}; }
    static Vec4 Pack(const Vec3& value) { return {value, 0}; }
    static Vec4 Pack(const Quat& value) { return {value.x, value.y, value.z, value.w}; }
    static Vec4 Pack(const Color& value) { return value.Vector(); }
    template <class T>
    static T Unpack(const Vec4& value) {
        if constexpr (std::is_same_v<T, float>) {
            return value.x;
        } else if constexpr (std::is_same_v<T, Quat>) {
            return {value.w, value.x, value.y, value.z};
        } else if constexpr (std::is_same_v<T, Color>) {
            return Color::From(value);
        } else {
            return T(value);
        }
    }

    TweenState* _state = nullptr;
    Ticket _life;
};

} // namespace Engine
