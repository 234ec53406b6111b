#pragma once

#include "runtime/core/Enum.h"
#include "runtime/core/Math.h"

namespace Engine {

class Viewpoint;

/// How something flat stands.
enum class Facing {
    /// Square to whichever camera draws it.
    Camera,
    /// Lying in its object's xz plane, with its top towards +z.
    Up,
    /// Upright in its object's xy plane, to be seen from -z.
    Back,
};
REFLECT_ENUM(Facing, Camera, Up, Back)

/// One unit to the right and one up on something flat, in world space and with its object's scale.
struct FlatAxes {
    Vec3 right;
    Vec3 up;

    [[nodiscard]] static FlatAxes Of(Facing facing, const Mat4& localToWorld, const Viewpoint& viewpoint);

    [[nodiscard]] Vec3 Offset(Vec2 point) const { return right * point.x + up * point.y; }
};

}  // namespace Engine
