#pragma once

#include "generic/math/Float2MathExt.h"

namespace GameLogic {

/// Which way something faces on the ground: radians, counter-clockwise from +x.
/// Its own +y (a model's +z) points that way, so it stands unturned when it faces a quarter turn.
struct Rotation {
    float rad = 0;

    constexpr Rotation() = default;
    constexpr Rotation(float rad) : rad(rad) {}
    constexpr operator float() const { return rad; }

    [[nodiscard]] Vec2 ToDirection() const { return Generic::Float2MathExt::CosSin(rad); }

    /// The turn of a model about the vertical axis.
    [[nodiscard]] Quat ToQuaternion() const;
    /// Exact for turns about the vertical axis.
    [[nodiscard]] static Rotation FromQuaternion(Quat rotation);

    /// The turn of a shape on the plane.
    [[nodiscard]] float ToBodyAngle() const { return rad - Generic::Float2MathExt::QUARTER_TURN; }
    /// Drops whole turns: the result lies within half a turn of unturned.
    [[nodiscard]] static Rotation FromBodyAngle(float angle);
};

}  // namespace GameLogic
