/*
 * Rotates by quarter turns, clamps by component and steps towards a target, all without state.
 */
#include "generic/math/Float2MathExt.h"

namespace Generic::Float2MathExt {

// A count of -1 gives 3, so one clockwise turn is made as three counter-clockwise ones.
Vec2 Rotate_90(Vec2 v, int count) {
    // Unlike the remainder, the low bits are right for negative counts too.
    for (int turns = count & 3; turns > 0; --turns) v = Rotate_HalfPI(v);
    return v;
}

Vec2 Clamp(Vec2 v, Vec2 min, Vec2 max) {
    const auto clamp = [](float value, float low, float high) { return value < low ? low : std::min(value, high); };
    return {clamp(v.x, min.x, max.x), clamp(v.y, min.y, max.y)};
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float step) {
    const Vec2 offset = target - from;
    const float sqrDistance = SqrMagnitude(offset);
    // Zero distance is tested apart from the step, since a negative step would otherwise go on to
    // divide by 0. From (0, 0) to (3, 4) with step 1, 25 exceeds 1 and the result is (0.6, 0.8).
    if (sqrDistance == 0 || (step >= 0 && sqrDistance <= step * step)) return target;
    return from + offset * (step / std::sqrt(sqrDistance));
}

}  // namespace Generic::Float2MathExt
