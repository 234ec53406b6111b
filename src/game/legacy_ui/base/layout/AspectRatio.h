#pragma once

#include "runtime/core/Enum.h"
#include "runtime/core/Math.h"

namespace Generic {

enum class AspectRatio { None, WidthControlsHeight, HeightControlsWidth };
REFLECT_ENUM(AspectRatio, None, WidthControlsHeight, HeightControlsWidth)

/// The size with its controlled side made `ratio` times the other.
[[nodiscard]] inline Vec2 WithAspectRatio(Vec2 size, AspectRatio aspect, float ratio) {
    if (aspect == AspectRatio::WidthControlsHeight) size.y = size.x * ratio;
    if (aspect == AspectRatio::HeightControlsWidth) size.x = size.y * ratio;
    return size;
}

}  // namespace Generic
