/*
 * Converts a facing to and from a model's turn about the vertical axis, and from a body's angle on
 * the plane. Model turns run the opposite way to facings, hence the subtraction from a quarter
 * turn.
 */
#include "game/battle/physics/Rotation.h"

#include <cmath>
#include <numbers>

namespace GameLogic {

using Generic::Float2MathExt::QUARTER_TURN;

Quat Rotation::ToQuaternion() const {
    // Facing 0 gives half an eighth-turn pair, w = y = 0.707; FromQuaternion then gets atan2(1,
    // 0), a quarter turn, and returns 0 again.
    const double half = (QUARTER_TURN - rad) / 2;
    return {static_cast<float>(std::cos(half)), 0, static_cast<float>(std::sin(half)), 0};
}

Rotation Rotation::FromQuaternion(Quat rotation) {
    return QUARTER_TURN - std::atan2(2 * rotation.y * rotation.w, 1 - 2 * rotation.y * rotation.y);
}

Rotation Rotation::FromBodyAngle(float angle) {
    constexpr float HALF_TURN = std::numbers::pi_v<float>;
    // A body angle of 7 becomes about 0.717, one whole turn less, before the quarter turn is
    // added.
    return QUARTER_TURN + (std::abs(angle) <= HALF_TURN ? angle : std::remainder(angle, 2 * HALF_TURN));
}

}  // namespace GameLogic
