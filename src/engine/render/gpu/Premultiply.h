#pragma once

#include <algorithm>

#include "engine/render/gpu/Color32.h"

/// Our pixels have alpha multiplied in; those of files and of the window system have not.
namespace Engine {

[[nodiscard]] inline Color32 Premultiply(Color32 color) {
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

[[nodiscard]] inline Color32 Unpremultiply(Color32 color) {
    if (color.a == 0 || color.a == 255) return color;
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>(std::min(channel * 255 / color.a, 255)); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

}  // namespace Engine
