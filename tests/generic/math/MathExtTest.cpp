/*
 * Pins down the vector helpers: rotation, conversion between two and three axes, stepping towards
 * a target, and clamping.
 */
#include <gtest/gtest.h>

#include "generic/math/Float3MathExt.h"
#include "generic/math/Vector2MathExt.h"

using namespace Generic;
using namespace Generic::Float2MathExt;

TEST(Float2MathExt, TurnsCounterClockwise) {
    const std::pair<int, Vec2> quarterTurns[] = {{0, {2, 1}},  {1, {-1, 2}}, {2, {-2, -1}},
                                                 {3, {1, -2}}, {5, {-1, 2}}, {-1, {1, -2}}};
    for (const auto& [count, expected] : quarterTurns) {
        // Quarter turns must be exact and wrap both ways, 5 acting as 1 and -1 as 3; the turn by
        // degrees is allowed a small error.
        EXPECT_EQ(Rotate_90({2, 1}, count), expected) << count;
        EXPECT_LT(Distance(Rotate_Deg({2, 1}, 90.f * static_cast<float>(count)), expected), 1e-5f) << count;
    }
    EXPECT_EQ(ToRad3D_AxisY({0, 1}), 1.1920929e-7f);
    EXPECT_EQ(std::bit_cast<uint32_t>(DEG_TO_RAD), 0x3C8EFA36u);
}

TEST(Float2MathExt, SwizzlesUndoEachOther) {
    const Vec2 v(3, 4);
    EXPECT_EQ(XZ(v, 7), Vec3(3, 7, 4));
    EXPECT_EQ(Float3MathExt::XZ(XZ(v)), v);
    EXPECT_EQ(Float3MathExt::ZX(ZX(v)), v);
    EXPECT_EQ(Float3MathExt::XY(XY(v)), v);
    EXPECT_EQ(Float3MathExt::YX(YX(v)), v);
    EXPECT_EQ(Float3MathExt::YZ(YZ(v)), v);
    EXPECT_EQ(Float3MathExt::ZY(ZY(v)), v);
}

TEST(Float2MathExt, MovesWithoutOvershooting) {
    // The target is 5 away, so a step of 2 covers two fifths of (3, 4) and ends at (2.2, 2.6).
    // Steps past 5 stop at the target, but a negative step moves away without a limit.
    const std::pair<float, Vec2> cases[] = {{10, {4, 5}}, {5, {4, 5}}, {2, {2.2f, 2.6f}}, {-10, {-5, -7}}};
    for (const auto& [step, expected] : cases) EXPECT_LT(Distance(MoveTowards({1, 1}, {4, 5}, step), expected), 1e-6f);
    EXPECT_EQ(MoveTowardsFromZero({}, -1), Vec2());
}

TEST(Float2MathExt, ClampTestsTheLowerBoundFirst) {
    // The bounds are crossed on purpose: 1.5 is below 2 and becomes 2, while 3 passes the lower
    // test and is cut to 1.
    EXPECT_EQ(Clamp({1.5f, 3}, 2, 1), Vec2(2, 1));
    EXPECT_EQ(Vector2MathExt::Min({1, 3}, 2), Vec2(1, 2));
}
