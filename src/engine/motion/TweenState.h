#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Ease.h"
#include "engine/motion/InlineCall.h"

namespace Engine {

/// What a tween changes on its target. Of two tweens on the same property of one target, the newer wins.
enum class TweenProperty { None, Position, X, Y, Z, Rotation, Scale, Size, Fill, Alpha, Color, Text, Value };

enum class LoopMode { Restart, Yoyo };

/// Everything about one running tween. The game sees it only through `Tween`.
struct TweenState {
    enum class Path { Straight, Turn, Spin, Jump, Punch, Shake };

    /// Brings the tween to `time` seconds after it was made.
    void Seek(float time);
    void Kill();
    /// Seconds from being made to completing; infinite for an endless loop.
    float Span() const;
    /// Punches and shakes swing about a base and come back to it.
    bool Swings() const { return path == Path::Punch || path == Path::Shake; }

    Lifetime life;
    const Referable* target = nullptr; ///< Only compared.
    Ticket targetLife;
    TweenProperty property = TweenProperty::None;
    size_t id = 0;

    InlineCall<Vec4()> read;
    InlineCall<void(Vec4)> write;
    InlineCall<void()> onUpdate, onComplete;

    Path path = Path::Straight;
    Vec4 from{}, to{};
    Vec4 written{};     ///< Where a swing last left the property.
    float strength = 0; ///< A jump's height, a punch's elasticity or a shake's randomness.
    int count = 1;      ///< Jumps or swings.
    uint64_t seed = 0;

    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1, loop = 0;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    bool started = false;
    bool outdone = false; ///< A newer tween has the property; this one only keeps its time and its calls.
    bool completed = false;
    bool ended = false;

    // A sequence moves its steps itself, and they last as long as it does.
    TweenState* sequence = nullptr;
    TweenState* firstStep = nullptr;
    TweenState* nextStep = nullptr;
    float lastStepStart = 0;

private:
    void Start();
    void End();
    void SeekSteps(float time);
    void Write(float time);
    Vec4 ValueAt(float time) const;
    Vec3 SwingPeak(int index) const;
};

} // namespace Engine
