#pragma once

#include <cstdint>

#include "runtime/core/Math.h"

namespace Engine {

/// A colour of eight bits a channel, as pixels, vertices and particles store it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// Clamps each channel and rounds it; NaN gives 0.
    [[nodiscard]] static constexpr Color32 From(const Color& color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }

    [[nodiscard]] constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

}  // namespace Engine
