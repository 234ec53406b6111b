#pragma once

#include <optional>

#include "engine/ui/core/RectOffset.h"
#include "runtime/reflection/Reflect.h"

namespace Engine {

/// A rect as a person describes it. An axis without a size stretches over the parent, so the default fills it.
struct RectSpec {
    /// The point of the parent that it keeps to on an axis with a size.
    Alignment anchor = Alignment::Center;
    /// Short for `width` and `height`. A layout group respects all three.
    std::optional<Vec2> size;
    std::optional<float> width;
    std::optional<float> height;
    /// Kept free along the parent's edges.
    RectOffset margin;
    /// Moves it on from there.
    Vec2 offset{0};
    /// By default the point that `anchor` names.
    std::optional<Vec2> pivot;
    /// The part of the parent that all this refers to.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// Its weight when a row or a column shares out its spare room.
    float grow = 0;

    REFLECT(RectSpec, (), anchor, size, width, height, margin, offset, pivot, anchorMin, anchorMax, grow)
};

}  // namespace Engine
