/*
 * Builds tweens: each factory ends in Begin, which adds a TweenState to the TweenSystem and
 * returns a handle with a pointer to it and a ticket on its life. The pointer may be used only
 * while that ticket is alive, which is why the public options ask Running() first. Factories
 * differ in the property they read and write and in the path set by Along. Sequences are states
 * without a target that link other states as steps, and Insert does the timing for them.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/motion/TweenSystem.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

using Path = TweenState::Path;

template <auto Get, Object& (Object::*Set)(const Vec3&)>
Tween OfVector(Object& object, TweenProperty property, const Vec3& to, float seconds) {
    // Capturing the object by reference relies on the tween having that same object as its target,
    // since both calls are made only while the target lives.
    const auto read = [&object] { return (object.*Get)(); };
    const auto write = [&object](const Vec3& value) { (object.*Set)(value); };
    return Tween::To(object, property, read, write, to, seconds);
}

template <auto Get, auto Set>
Tween OfAxis(Object& object, TweenProperty axis, float to, float seconds) {
    const int index = int(axis) - int(TweenProperty::X);
    if (index < 0 || index > 2) Raise("{} cannot move along something that is no axis", object.Path());
    const auto read = [&object, index] { return (object.*Get)()[index]; };
    const auto write = [&object, index](float value) {
        // Reads the whole position anew for each write, so the other two axes stay free for others
        // to move meanwhile.
        Vec3 position = (object.*Get)();
        position[index] = value;
        (object.*Set)(position);
    };
    return Tween::To(object, axis, read, write, to, seconds);
}

template <auto Get, auto Set>
Tween OfRotation(Object& object, const Quat& to, float seconds) {
    const auto read = [&object] { return (object.*Get)(); };
    const auto write = [&object](const Quat& value) { (object.*Set)(value); };
    return Tween::To(object, TweenProperty::Rotation, read, write, to, seconds);
}

// Swings add offsets to a base, which works on Euler angles but not on the four numbers of a
// quaternion.
Tween OfAngles(Object& object, const Vec3& to, float seconds) {
    return OfVector<&Object::LocalEuler, &Object::SetLocalEuler>(object, TweenProperty::Rotation, to, seconds);
}

// The number of peaks between leaving the base and returning to it. At 10 swings a second, half a
// second gives 5 - 1 = 4 peaks, joined by 5 stretches; very short tweens still get one.
int SwingCount(int vibrato, float seconds) {
    return std::max(int(float(vibrato) * seconds) - 1, 1);
}

size_t HashOf(std::string_view id) {
    return std::hash<std::string_view>()(id);
}

} // namespace

Tween Tween::Begin(const Referable* target, TweenProperty property, float seconds) {
    TweenState& state = Runtime::Get<TweenSystem>().Add();
    state.target = target;
    if (target) state.targetLife = target->Life();
    state.property = property;
    // A negative time counts as 0, and such a tween completes at its first update past the delay.
    state.duration = std::max(seconds, 0.0f);

    Tween tween;
    tween._state = &state;
    tween._life = state.life.Watch();
    return tween;
}

Tween Tween::Move(Object& object, const Vec3& to, float seconds) {
    return OfVector<&Object::Position, &Object::SetPosition>(object, TweenProperty::Position, to, seconds);
}

Tween Tween::LocalMove(Object& object, const Vec3& to, float seconds) {
    return OfVector<&Object::LocalPosition, &Object::SetLocalPosition>(object, TweenProperty::Position, to, seconds);
}

Tween Tween::MoveAxis(Object& object, TweenProperty axis, float to, float seconds) {
    return OfAxis<&Object::Position, &Object::SetPosition>(object, axis, to, seconds);
}

Tween Tween::LocalMoveAxis(Object& object, TweenProperty axis, float to, float seconds) {
    return OfAxis<&Object::LocalPosition, &Object::SetLocalPosition>(object, axis, to, seconds);
}

Tween Tween::Jump(Object& object, const Vec3& to, float height, int jumps, float seconds) {
    return Move(object, to, seconds).Along(Path::Jump, height, jumps);
}

Tween Tween::LocalJump(Object& object, const Vec3& to, float height, int jumps, float seconds) {
    return LocalMove(object, to, seconds).Along(Path::Jump, height, jumps);
}

Tween Tween::Rotate(Object& object, const Vec3& degrees, float seconds) {
    return OfRotation<&Object::Rotation, &Object::SetRotation>(object, Euler(degrees), seconds).Along(Path::Turn);
}

Tween Tween::LocalRotate(Object& object, const Vec3& degrees, float seconds) {
    return OfRotation<&Object::LocalRotation, &Object::SetLocalRotation>(object, Euler(degrees), seconds)
        .Along(Path::Turn);
}

Tween Tween::Spin(Object& object, const Vec3& degrees, float seconds) {
    // Made as a rotation so that reading and writing use quaternions, but the goal is then
    // replaced by plain degrees. A quaternion could not hold it, as a turn of 360 would equal
    // none.
    const Tween tween = LocalRotate(object, kZero, seconds).Along(Path::Spin);
    tween._state->to = Pack(degrees);
    return tween;
}

Tween Tween::Scale(Object& object, const Vec3& to, float seconds) {
    return OfVector<&Object::LocalScale, &Object::SetLocalScale>(object, TweenProperty::Scale, to, seconds);
}

Tween Tween::PunchPosition(Object& object, const Vec3& by, float seconds, int vibrato, float elasticity) {
    // The goal handed on here is an offset from the base, not a place to arrive at; AsPunch
    // changes how it is read.
    return LocalMove(object, by, seconds).AsPunch(vibrato, elasticity);
}

Tween Tween::PunchRotation(Object& object, const Vec3& by, float seconds, int vibrato, float elasticity) {
    return OfAngles(object, by, seconds).AsPunch(vibrato, elasticity);
}

Tween Tween::PunchScale(Object& object, const Vec3& by, float seconds, int vibrato, float elasticity) {
    return Scale(object, by, seconds).AsPunch(vibrato, elasticity);
}

Tween Tween::ShakePosition(Object& object, const Vec3& by, float seconds, int vibrato, float randomness) {
    return LocalMove(object, by, seconds).AsShake(vibrato, randomness);
}

Tween Tween::ShakeRotation(Object& object, const Vec3& by, float seconds, int vibrato, float randomness) {
    return OfAngles(object, by, seconds).AsShake(vibrato, randomness);
}

Tween Tween::ShakeScale(Object& object, const Vec3& by, float seconds, int vibrato, float randomness) {
    return Scale(object, by, seconds).AsShake(vibrato, randomness);
}

// Does not ask Running(), so call it only on a tween just made or already checked.
Tween Tween::Along(Path path, float strength, int count) const {
    _state->path = path;
    _state->strength = strength;
    _state->count = count;
    return *this;
}

Tween Tween::AsPunch(int vibrato, float elasticity) const {
    return Running() ? Along(Path::Punch, Clamp01(elasticity), SwingCount(vibrato, _state->duration)) : *this;
}

Tween Tween::AsShake(int vibrato, float randomness) const {
    // One seed per shake lets each peak be worked out again from its index, so the peaks hold
    // still from frame to frame.
    _state->seed = uint64_t(Random::Range(0, std::numeric_limits<int>::max()));
    return Along(Path::Shake, randomness, SwingCount(vibrato, _state->duration));
}

Tween Tween::Sequence() {
    return Begin(nullptr, TweenProperty::None, 0);
}

Tween Tween::Append(Tween step) const {
    // Steps of 0.1, 1 and 0.3 seconds start at 0, 0.1 and 1.1 and make the sequence 1.4 long.
    return Insert(step, Running() ? _state->duration : 0);
}

Tween Tween::Join(Tween step) const {
    return Insert(step, Running() ? _state->lastStepStart : 0);
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(Begin(nullptr, TweenProperty::None, seconds));
}

// Places a step on the sequence's clock by adding the start to the step's own delay. The length is
// taken from the step's span here and now, so set its Delay, Loops and the like before handing it
// over; a later Delay would even overwrite the start.
Tween Tween::Insert(Tween step, float start) const {
    // The step already runs by itself, so without this it would play on alone after its sequence
    // has ended.
    if (!Running()) step.Kill();
    if (!step.Running()) return *this;
    TweenState& added = *step._state;
    // An endless step has an infinite span, which would leave no time at which the next one could
    // start.
    if (added.loops < 0 || added.sequence) Raise("A step of a sequence must end, and belong to no other");
    added.sequence = _state;
    added.delay += start;
    _state->lastStepStart = start;
    _state->duration = std::max(_state->duration, added.Span());

    // Added at the tail, so steps are updated in the order they were inserted.
    TweenState** end = &_state->firstStep;
    while (*end) end = &(*end)->nextStep;
    *end = &added;
    return *this;
}

Tween Tween::Ease(Engine::Ease ease) const {
    if (Running()) _state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (Running()) _state->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, LoopMode mode) const {
    if (!Running()) return *this;
    // A count of 0 still plays once, while any negative count runs forever.
    _state->loops = count == 0 ? 1 : count;
    _state->loopMode = mode;
    return *this;
}

Tween Tween::Unscaled() const {
    if (Running()) _state->unscaled = true;
    return *this;
}

Tween Tween::Id(std::string_view id) const {
    if (Running()) _state->id = HashOf(id);
    return *this;
}

void Tween::Kill() const {
    if (Running()) _state->Kill();
}

void Tween::KillAll(const Referable& target) {
    // Compares addresses, so tweens aimed at a component of an object are not matched by the
    // object itself.
    Runtime::Get<TweenSystem>().KillIf([&target](const TweenState& tween) { return tween.target == &target; });
}

void Tween::KillAll(std::string_view id) {
    Runtime::Get<TweenSystem>().KillIf([hash = HashOf(id)](const TweenState& tween) { return tween.id == hash; });
}

} // namespace Engine
