#pragma once

#include "runtime/core/Math.h"

namespace Engine {

/// The points around a rounded rectangle, counter-clockwise from the middle of its top: the left half, then the right,
/// so that point `i` mirrors point `Count() - 1 - i`.
class RoundedOutline {
public:
    /// The radius is held to half the shorter side.
    RoundedOutline(const Rect& rect, float radius, int cornerSegments);

    [[nodiscard]] int Count() const { return 4 * (_segments + 1); }

    /// The point of the outline that runs `inset` further in; it never crosses the middle.
    [[nodiscard]] Vec2 Point(int index, float inset = 0) const;

private:
    Vec2 _centre;
    Vec2 _extent;
    float _radius;
    int _segments;
};

}  // namespace Engine
