#pragma once

#include <span>

#include "runtime/core/Math.h"

namespace Engine {

class Material;

/// Thin lines over the world, for a developer's eyes. Each lasts until the end of the frame, and is seen by the
/// cameras that see the default layer.
namespace DebugLines {

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
};

void Draw(Vec3 from, Vec3 to, const Color& color);
/// Joins the points in order, and the last to the first.
void DrawClosedStrip(std::span<const Vec3> points, const Color& color, const Mat4& localToWorld = Mat4(1));

/// This frame's.
[[nodiscard]] std::span<const Line> Pending();
[[nodiscard]] const Material& GetMaterial();

}  // namespace DebugLines
}  // namespace Engine
