#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace Engine {

/// A local date and time, as seconds since 1970 on the player's wall clock.
struct DateTime {
    double seconds = 0;

    // A pattern holds yyyy, MM, dd, HH, mm and ss; everything else stands as it is. No locale has a say.
    std::string Format(std::string_view pattern) const;
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    auto operator<=>(const DateTime&) const = default;
    double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    DateTime operator+(double later) const { return {seconds + later}; }
};

/// The state behind `Time`, advanced by the runtime.
struct Clock {
    void StartFrame(double seconds, bool gameRuns);
    /// Enters the next fixed step, if one is due.
    bool StartFixedStep();

    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    DateTime wall{double(Runtime::Options().wallClock)};
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    bool inFixedStep = false;
};

namespace Time {

inline constexpr float kFixedStep = 0.02f;
/// Keeps rounding from costing a frame: three frames of 1/60 s have reached 0.05f s.
inline constexpr double kTolerance = 1e-5;

/// Game seconds since the start.
inline double Now() {
    return Runtime::Get<Clock>().now;
}
/// Game seconds of this frame, or of the fixed step while inside one.
inline float Delta() {
    const Clock& clock = Runtime::Get<Clock>();
    return clock.inFixedStep ? kFixedStep : clock.delta;
}
inline double RealNow() {
    return Runtime::Get<Clock>().realNow;
}
inline float RealDelta() {
    return Runtime::Get<Clock>().realDelta;
}
inline int64_t FrameCount() {
    return Runtime::Get<Clock>().frame;
}
inline float Scale() {
    return Runtime::Get<Clock>().scale;
}
inline void SetScale(float scale) {
    Runtime::Get<Clock>().scale = scale > 0 ? scale : 0;
}
inline DateTime WallClock() {
    return Runtime::Get<Clock>().wall;
}

} // namespace Time
} // namespace Engine
