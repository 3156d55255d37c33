/*
 * Turns written keys into a cubic through them and reads values off it. The constructor parses the
 * keys, rejects an empty list or times that do not rise, and only then fills in slopes left out,
 * because each of those needs the keys on both sides. Evaluate relies on the strict order both for
 * its search and for dividing by the span between two keys.
 */
#include "engine/motion/Curve.h"

#include <algorithm>

#include "engine/core/Data.h"

namespace Engine {
namespace {

constexpr size_t kNumbersWithSlopes = 4;

bool HasSlopes(const Data& key) {
    return key.IsList() && key.Size() == kNumbersWithSlopes;
}

Curve::Key ReadKey(const Data& key, float evenTime) {
    if (key.IsNumber()) return {evenTime, key.As<float>()};
    if (HasSlopes(key)) {
        const auto numbers = key.As<Vec4>();
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    }
    const auto numbers = key.As<Vec2>();
    return {numbers.x, numbers.y};
}

} // namespace

Curve::Curve(const Data& data) {
    const std::vector<Data> keys = data.IsNumber() ? std::vector{data} : data.Items();
    if (keys.empty()) data.Fail("a curve needs a key");
    const auto gaps = float(std::max<size_t>(keys.size() - 1, 1));
    for (const Data& written : keys) {
        // A bare number gets its time from its place in the list, so three of them lie at 0, 0.5
        // and 1.
        const Key key = ReadKey(written, float(_keys.size()) / gaps);
        if (!_keys.empty() && key.time <= _keys.back().time) written.Fail("keys must be in order of time");
        _keys.push_back(key);
    }
    // The end keys have a neighbour on one side only, so they keep slope 0 unless one is written.
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        if (!HasSlopes(keys[i])) _keys[i].inSlope = _keys[i].outSlope = SmoothSlope(i);
    }
}

float Curve::SmoothSlope(size_t index) const {
    const auto slopeInto = [this](size_t i) {
        return (_keys[i].value - _keys[i - 1].value) / (_keys[i].time - _keys[i - 1].time);
    };
    const float before = slopeInto(index);
    const float after = slopeInto(index + 1);
    // The harmonic mean keeps the line between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1) return _keys[0].value;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == _keys.end()) return last.value;

    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // Vanishes at t = 0 and t = 1, so the keys are met exactly. The span turns slopes per unit of
    // time into slopes per stretch.
    const float bend = span * t * (1 - t) * (last.outSlope * (1 - t) - next->inSlope * t);
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) + bend;
}

} // namespace Engine
