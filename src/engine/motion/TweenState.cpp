/*
 * Plays a tween at a given time on its own clock, which includes the delay. Seek starts the tween
 * when the delay is over, splits the time into cycle and share, moves the steps of a sequence,
 * writes the value and completes at the end of the span. Killing goes the other way, from a step
 * up to its sequence, whose End then ends all steps.
 */
#include "engine/motion/TweenState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/TweenSystem.h"

namespace Engine {
namespace {

constexpr auto kTolerance = float(Time::kTolerance);

Quat AsQuat(const Vec4& v) {
    return {v.w, v.x, v.y, v.z};
}

Vec4 AsVector(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

} // namespace

float TweenState::Span() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * float(loops);
}

void TweenState::Seek(float time) {
    if (target && !targetLife.Alive()) Kill();
    if (ended || completed || time < delay - kTolerance) return;
    if (!started) Start();

    const bool last = time >= Span() - kTolerance;
    const float cycles = duration > 0 ? std::max(time - delay, 0.0f) / duration : 0;
    // With a duration of 0.5 and three loops, time 1.2 is cycle 2 at share 0.4. The last update is
    // pinned to share 1, so the goal is reached exactly however late the frame comes.
    const int cycle = last ? loops - 1 : int(cycles);
    const float share = last ? 1 : cycles - float(cycle);
    if (firstStep && cycle > loop) {
        // Plays the old cycle to its end first, so a long frame skips no step. Steps stay started,
        // and so keep the start value they first read.
        SeekSteps(duration);
        for (TweenState* step = firstStep; step; step = step->nextStep) step->completed = step->outdone = false;
    }
    loop = cycle;

    SeekSteps(share * duration);
    if (write && !outdone) Write(loopMode == LoopMode::Yoyo && cycle % 2 == 1 ? 1 - share : share);
    if (onUpdate && !ended) onUpdate();
    if (!last || ended) return;
    completed = true;
    // A step stays alive after completing, because its sequence may loop and play it again. Others
    // end before the callback, which therefore finds the tween no longer running.
    if (!sequence) End();
    if (onComplete) onComplete();
}

void TweenState::Start() {
    started = true;
    if (!write) return;
    from = written = read();
    Runtime::Get<TweenSystem>().Claim(*this);
}

void TweenState::SeekSteps(float time) {
    for (TweenState* step = firstStep; step && !ended; step = step->nextStep) step->Seek(time);
}

void TweenState::Write(float time) {
    if (!Swings()) return write(ValueAt(time));
    // Whatever else has moved the property meanwhile has moved the base.
    if (const Vec4 now = read(); now != written) from = now;
    write(ValueAt(time));
    written = read();
}

Vec4 TweenState::ValueAt(float time) const {
    if (Swings()) {
        // With 4 peaks there are 5 stretches, so time 0.5 gives 2.5, halfway from peak 2 to peak
        // 3. Each stretch is eased by itself.
        const float swings = time * float(count + 1);
        const int index = int(swings);
        return from + Vec4(Lerp(SwingPeak(index), SwingPeak(index + 1), Eased(ease, swings - float(index))), 0);
    }
    const float share = Eased(ease, time);
    if (path == Path::Spin) return AsVector(AsQuat(from) * Euler(Vec3(to) * share));
    if (time >= 1) return to;
    if (path == Path::Turn) return AsVector(glm::slerp(AsQuat(from), AsQuat(to), share));

    Vec4 value = from + (to - from) * share;
    if (path == Path::Jump) {
        // The height follows plain time while the way follows the eased share. 4 * hop * (1 - hop)
        // is 1 in mid-hop, so `strength` is the height.
        const float hop = glm::fract(time * float(count));
        value.y += strength * 4 * hop * (1 - hop);
    }
    return value;
}

/// Peaks 1 to `count` die away; before and after them lies the base.
Vec3 TweenState::SwingPeak(int index) const {
    if (index < 1 || index > count) return kZero;
    const bool back = index % 2 == 0;
    // For a count of 4 the peaks have 1, 0.75, 0.5 and 0.25 of the full size, and the even ones
    // point back.
    const Vec3 peak = Vec3(to) * (1 - float(index - 1) / float(count));
    if (path == Path::Punch) return back ? -peak * strength : peak;

    RandomSource random(seed + uint64_t(index));
    const auto stray = [&] { return std::cos(glm::radians(random.Range(0.0f, strength))); };
    return (back ? -peak : peak) * Vec3{stray(), stray(), stray()};
}

void TweenState::Kill() {
    if (ended) return;
    if (sequence) return sequence->Kill();
    End();
}

void TweenState::End() {
    ended = true;
    life.Renew();
    // Calls End rather than Kill, which on a step would only lead back to this sequence.
    for (TweenState* step = firstStep; step; step = step->nextStep) step->End();
    const bool offBase = Swings() && started && !completed && !outdone && targetLife.Alive();
    // A swing cut short goes back to its base, unless somebody else has written the property
    // since.
    if (offBase && read() == written) write(from);
}

} // namespace Engine
