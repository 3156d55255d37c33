#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Engine {

class Data;

/// A smooth line through keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0; ///< Value per unit of time.
        float outSlope = 0;
    };

    Curve() = default;
    /// In order of time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    /// Reads a constant, values spread evenly from time 0 to 1, or keys `[time, value]` and
    /// `[time, value, inSlope, outSlope]`. Slopes left out are made smooth, and never overshoot a key.
    explicit Curve(const Data& data);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    float SmoothSlope(size_t index) const;

    std::vector<Key> _keys;
};

} // namespace Engine
