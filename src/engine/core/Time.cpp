/*
 * Converts between seconds since 1970 and calendar text, and advances the runtime's clock.
 * `Format` and `Parse` share one table of field names, and `Parse` relies on `Format` to check its
 * result. `StartFrame` moves game time first; `StartFixedStep` is then called until fixed time has
 * caught up with it.
 */
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

// A stall of 1 s moves game time by a third of a second at scale 1, while `wall` and `realNow`
// take the whole second.
constexpr double kLongestFrame = 1.0 / 3;
// The order is that of the indices in `Split` and `Join`, and a name's length is also the field's
// width in text.
constexpr std::array<std::string_view, 6> kFieldNames = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
using Fields = std::array<int, kFieldNames.size()>;

std::optional<size_t> FieldAt(std::string_view pattern) {
    for (size_t i = 0; i < kFieldNames.size(); ++i) {
        if (pattern.starts_with(kFieldNames[i])) return i;
    }
    return std::nullopt;
}

Fields Split(double sinceEpoch) {
    using namespace std::chrono;
    // Rounding down keeps times before 1970 right: -0.5 becomes -1, the last second of 1969, and
    // not 0.
    const sys_seconds moment{seconds{int64_t(std::floor(sinceEpoch))}};
    const year_month_day date{floor<days>(moment)};
    const hh_mm_ss time{moment - floor<days>(moment)};
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

double Join(const Fields& f) {
    using namespace std::chrono;
    const sys_days date{year{f[0]} / month(f[1]) / day(f[2])};
    return double((date + hours{f[3]} + minutes{f[4]} + seconds{f[5]}).time_since_epoch().count());
}

} // namespace

std::string DateTime::Format(std::string_view pattern) const {
    const Fields fields = Split(seconds);
    std::string text;
    // The length of `text` is also the position in the pattern: after "2024-" come five
    // characters, where "MM" begins in "yyyy-MM".
    while (text.size() < pattern.size()) {
        if (const auto field = FieldAt(pattern.substr(text.size()))) {
            text += fmt::format("{:0{}}", fields[*field], kFieldNames[*field].size());
        } else {
            text += pattern[text.size()];
        }
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    Fields fields = {1970, 1, 1, 0, 0, 0};
    for (size_t at = 0; at < pattern.size();) {
        const auto field = FieldAt(pattern.substr(at));
        const size_t width = field ? kFieldNames[*field].size() : 1;
        // A failed read leaves the default, and "2x" reads as 2; neither matches the text when
        // written back.
        if (field) std::from_chars(text.data() + at, text.data() + at + width, fields[*field]);
        at += width;
    }
    // A day too many rolls over into the next month, but a month outside 1 to 12 has no defined
    // date to compare.
    if (fields[1] < 1 || fields[1] > 12) return std::nullopt;
    // Writing it back catches stray characters and days that do not exist alike.
    const DateTime parsed{Join(fields)};
    return parsed.Format(pattern) == text ? std::optional(parsed) : std::nullopt;
}

void Clock::StartFrame(double seconds, bool gameRuns) {
    const double capped = std::min(seconds, kLongestFrame);
    const double scaled = gameRuns ? capped * scale : 0;
    ++frame;
    wall.seconds += seconds;
    realNow += seconds;
    realDelta = float(capped);
    now += scaled;
    delta = float(scaled);
}

bool Clock::StartFixedStep() {
    constexpr double kStep = 0.02;
    // With `now` at 0.05, steps end at 0.02 and 0.04, and 0.01 s waits for later frames. The false
    // result also ends `inFixedStep`, which `Time::Delta` reads.
    inFixedStep = fixedNow + kStep <= now + Time::kTolerance;
    if (inFixedStep) fixedNow += kStep;
    return inFixedStep;
}

} // namespace Engine
