#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace Engine {

/// A seeded sequence of numbers that is the same on every machine.
class RandomSource {
public:
    /// Starts from the runtime's seed.
    RandomSource();
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    /// Never gives `top`, unless it equals `bottom`.
    int Range(int bottom, int top);
    /// Includes both ends, which may come in either order.
    float Range(float from, float to);
    float Value() { return Range(0.0f, 1.0f); }
    Vec3 InsideUnitSphere();

private:
    uint64_t Next();

    uint64_t _state;
};

/// The run's shared random source.
namespace Random {

int Range(int bottom, int top);
float Range(float from, float to);
float Value();
Vec3 InsideUnitSphere();

/// One element of a list; raises an error if it is empty.
template <class List>
auto& Pick(List& list) {
    return list.at(size_t(Range(0, int(std::size(list)))));
}

} // namespace Random
} // namespace Engine
