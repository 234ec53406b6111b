/*
 * Converts between Euler angles in degrees and quaternions, and between colors and hex text.
 * `ToEuler` reads the angles off the rotated axes and relies on the turn order that `FromEuler`
 * uses, so the two must change together. Colors are read with a leading "#" but written without
 * one.
 */
#include "runtime/core/Math.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

inline namespace Runtime {
namespace {

float ToPositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // A tiny negative angle plus 360 can round to 360 itself; `fmod` turns that into 0 and so
    // keeps the result below 360.
    return degrees < 0 ? std::fmod(degrees + 360, 360.f) : degrees;
}

long ToByte(float channel) {
    return std::lround(Clamp01(channel) * 255);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];

    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so pitch stays within 90 degrees of level: (100, 0, 0) comes back
    // as (80, 180, 180), which is the same rotation.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    const bool isVertical = level < 1e-4f;
    const float yaw = isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = isVertical ? 0 : std::atan2(right.y, up.y);
    return {ToPositiveDegrees(pitch), ToPositiveDegrees(yaw), ToPositiveDegrees(roll)};
}

std::optional<Color> Color::TryParse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t packed = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7) packed = packed << 8 | 0xFF;

    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

}  // namespace Runtime
