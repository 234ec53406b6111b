#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: +x right, +y up, +z forward. The battle's ground point (x, y) is (x, 0, y).
inline namespace Runtime {

// Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The rotation that turns about z, then x, then y, by angles in degrees.
[[nodiscard]] Quat FromEuler(Vec3 degrees);
/// The reverse of `FromEuler`, each angle in [0, 360).
[[nodiscard]] Vec3 ToEuler(Quat rotation);

/// NaN gives 0.
[[nodiscard]] constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
[[nodiscard]] constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Stays between `from` and `to`.
template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, as 0 to 1; 0 when they are equal.
[[nodiscard]] constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Channels from 0 to 1, alpha not multiplied in. The default is all zero: clear black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    [[nodiscard]] static constexpr Color White() { return {1, 1, 1, 1}; }
    [[nodiscard]] static constexpr Color Black() { return {0, 0, 0, 1}; }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    [[nodiscard]] static std::optional<Color> TryParse(std::string_view text);
    /// "RRGGBBAA", without a "#".
    [[nodiscard]] std::string ToHex() const;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float scale) const { return {r * scale, g * scale, b * scale, a * scale}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The low edges are inside, the high ones are not.
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace Runtime
