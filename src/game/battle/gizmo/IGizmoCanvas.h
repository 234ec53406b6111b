#pragma once

#include <span>

#include "runtime/core/Math.h"

namespace GameLogic {

/// Shows debug lines. A tool that wants to see them registers one as the service of this type.
class IGizmoCanvas {
public:
    virtual ~IGizmoCanvas() = default;

    /// The points are in world space.
    virtual void DrawLineStrip(std::span<const Vec3> points, bool isClosed, Color color) = 0;
};

}  // namespace GameLogic
