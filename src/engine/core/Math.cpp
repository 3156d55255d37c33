/*
 * Implements the angle, rotation, colour and box helpers on top of glm. Angles come in and go out
 * in degrees and are turned into radians only around glm and trigonometric calls. Inputs without a
 * direction give a zero vector or no rotation instead of a division by zero.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Vectors no longer than this count as having no direction.
constexpr float kTiny = 1e-5f;

float Wrap360(float degrees) {
    constexpr float kRoundingNoise = 1e-4f;
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // Gives 0 up to but not including 360: -90 becomes 270. Rounding can leave a tiny negative
    // angle at 360 or just below, which is snapped to 0.
    return wrapped > 360 - kRoundingNoise ? 0 : wrapped;
}

} // namespace

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : kZero;
}

float MoveTowards(float from, float to, float step) {
    // Lands exactly on `to` when it is within reach, so repeated steps do not overshoot: 10
    // towards 4 by 5 gives 5, then 4.
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step) {
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    // Opposite angles give 180, not -180.
    const float delta = Wrap360(to - from);
    return delta > 180 ? delta - 360 : delta;
}

Quat Euler(const Vec3& degrees) {
    // Most turns are about one axis, and a turn by 0 is none.
    const Vec3 radians = glm::radians(degrees);
    Quat turn = kNoRotation;
    bool turned = false;
    // The product is Y * X * Z, which applies Z to a vector first, so this order must stay in step
    // with EulerAngles.
    for (const auto& [angle, axis] : {std::pair(radians.y, kUp), {radians.x, kRight}, {radians.z, kForward}}) {
        if (angle == 0) continue;
        const Quat step = glm::angleAxis(angle, axis);
        turn = std::exchange(turned, true) ? turn * step : step;
    }
    return turn;
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Never negative, so X comes out within 90 degrees of level before wrapping. Euler(100, 0, 0)
    // therefore reads back as (80, 180, 180), the same rotation in other angles.
    const float cosX = std::hypot(m[2][0], m[2][2]);
    Vec3 radians{std::atan2(-m[2][1], cosX), 0, 0};
    if (cosX > 1e-4f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, Y and Z turn about one axis: Y takes all of it.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so another axis stands in, chosen so that it is not
    // parallel to `z` either.
    if (x == kZero) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kUp));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The clamp
    // keeps a dot product rounded above 1 from making acos return NaN.
    return glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(a, b)))));
}

Quat Slerp(const Quat& from, const Quat& to, float share) {
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float degrees) {
    const float angle = Angle(from, to);
    // For a step of 0 or more, equal rotations return `to` here, so the division never sees a zero
    // angle.
    return angle <= degrees ? to : Slerp(from, to, degrees / angle);
}

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused. Eight digits just fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into the colour FF0000 and the opacity 128 / 255, about 0.5.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, float(value & 0xFF) / 255);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has centre and size zero, and would otherwise turn into a point at the matrix's
    // translation.
    if (Empty()) return *this;
    const Vec3 size = Size();
    // Absolute columns add up each axis's reach whatever its sign: a quarter turn about Z makes a
    // 4 by 2 by 1 box 2 by 4 by 1.
    return Around(
        Vec3(matrix * Vec4(Center(), 1)),
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z);
}

} // namespace Engine
