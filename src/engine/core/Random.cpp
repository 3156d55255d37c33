/*
 * Draws numbers from one 64-bit state that moves on with each draw. The free functions share the
 * runtime's source, so adding, removing or reordering a call changes the results of later ones.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace Engine {

RandomSource::RandomSource() : RandomSource(Runtime::Options().seed) {}

// SplitMix64. The standard distributions differ between libraries, which would make a seed mean different plays.
uint64_t RandomSource::Next() {
    uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int RandomSource::Range(int bottom, int top) {
    // Widened because the distance between two ints can overflow an int.
    const int64_t span = int64_t(top) - bottom;
    if (span == 0) return bottom;
    const auto offset = int64_t(Next() % uint64_t(std::abs(span)));
    // With `top` below `bottom` it counts down: Range(5, 2) gives 5, 4 or 3.
    return int(bottom + (span > 0 ? offset : -offset));
}

float RandomSource::Range(float from, float to) {
    // A float holds 24 bits exactly, and dividing by the largest such value lets the share reach
    // 1.
    constexpr int kBits = 24;
    const float share = float(Next() >> (64 - kBits)) / float((1 << kBits) - 1);
    return from + (to - from) * share;
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the cube's corners are drawn again, so the number of draws per call varies.
        if (glm::dot(point, point) <= 1) return point;
    }
}

int Random::Range(int bottom, int top) {
    return Runtime::Get<RandomSource>().Range(bottom, top);
}

float Random::Range(float from, float to) {
    return Runtime::Get<RandomSource>().Range(from, to);
}

float Random::Value() {
    return Runtime::Get<RandomSource>().Value();
}

Vec3 Random::InsideUnitSphere() {
    return Runtime::Get<RandomSource>().InsideUnitSphere();
}

} // namespace Engine
