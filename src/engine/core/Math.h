// Space is left-handed: +X right, +Y up, +Z forward. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
/// Beware that the constructor takes w first.
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `share` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}

inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b);
}

/// The point on the floor below or above `point`.
inline Vec3 Flat(const Vec3& point) {
    return {point.x, 0, point.z};
}

/// A unit vector, or zero for a vector that has no direction.
Vec3 Normalized(const Vec3& vector);
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step);
/// The shortest turn between two angles, -180 to 180.
float DeltaAngle(float from, float to);

/// Turns about Z, then X, then Y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The inverse of `Euler`, each angle 0 to 360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns +Z to `forward`; no rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
float Angle(const Quat& a, const Quat& b);
Quat Slerp(const Quat& from, const Quat& to, float share);
Quat RotateTowards(const Quat& from, const Quat& to, float degrees);

/// sRGB and opacity, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static Color From(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 Vector() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& from, const Color& to, float share) {
    return Color::From(Lerp(from.Vector(), to.Vector(), share));
}

/// An axis-aligned box; empty until it includes a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size / 2.0f, center + size / 2.0f}; }

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return Empty() ? kZero : (min + max) / 2.0f; }
    Vec3 Size() const { return Empty() ? kZero : max - min; }
    void Include(const Vec3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    /// The smallest box around this one once it is moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward; ///< A unit vector.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
