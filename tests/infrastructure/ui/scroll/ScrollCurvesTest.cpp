/*
 * Checks the easing curves by the relations between them and by single known values. The in, out
 * and in-out forms of a family are compared with one another, so most points need no table of
 * expected numbers; the table below then pins the shapes themselves.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "infrastructure/ui/scroll/ScrollCurves.h"

using namespace Infrastructure;
using enum ScrollTweenType;

namespace {

// Runs the curve from 100 to 1100 and scales the result back to 0..1, so a curve that ignores its
// start value shows up: 350 becomes (350 - 100) / 1000 = 0.25.
float Share(int type, float t) {
    return (EvaluateScrollCurve(static_cast<ScrollTweenType>(type), 100, 1100, t) - 100) / 1000;
}

TEST(ScrollCurves, EaseOutMirrorsEaseInAndInOutJoinsThem) {
    // The step of 3 relies on the enum listing each family as in, out, in-out; a new value between
    // them would pair the wrong curves.
    for (int in = static_cast<int>(easeInQuad); in <= static_cast<int>(easeInElastic); in += 3) {
        EXPECT_NEAR(Share(in, 0), 0, 1e-3f) << in;
        EXPECT_NEAR(Share(in, 1), 1, 1e-5f) << in;
        for (const float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.95f}) {
            EXPECT_NEAR(Share(in + 1, t), 1 - Share(in, 1 - t), 1e-5f) << in << " at " << t;
            // The in-out form is symmetric about its middle, and its first half is the ease-in at
            // half size and double speed.
            EXPECT_NEAR(Share(in + 2, t / 2), 1 - Share(in + 2, 1 - t / 2), 1e-5f) << in << " at " << t;
            // The in-out form of "back" overshoots further.
            if (in != static_cast<int>(easeInBack))
                EXPECT_NEAR(Share(in + 2, t / 2), Share(in, t) / 2, 1e-5f) << in << " at " << t;
        }
    }
}

TEST(ScrollCurves, PassThroughKnownPoints) {
    // Linear at 1.5 gives 1, so time past the end is clamped. Others follow from the formula:
    // cubic 0.5^3 = 0.125, and sine out at 1/3 is sin(30°) = 0.5.
    const struct {
        ScrollTweenType type;
        float t;
        float share;
    } cases[] = {
        {linear, 1.5f, 1},
        {spring, 0.58f, 1.084f},
        {easeInQuad, 0.5f, 0.25f},
        {easeInCubic, 0.5f, 0.125f},
        {easeInQuart, 0.5f, 0.0625f},
        {easeInQuint, 0.5f, 0.03125f},
        {easeOutSine, 1.f / 3, 0.5f},
        {easeInExpo, 0.9f, 0.5f},
        {easeInCirc, 0.6f, 0.2f},
        {easeOutBounce, 6.f / 11, 0.75f},
        {easeInBack, 0.5f, -0.0877f},
        {easeInOutBack, 0.25f, -0.0997f},
        {easeOutElastic, 0.15f, 1.3536f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Share(static_cast<int>(c.type), c.t), c.share, 1e-3f) << static_cast<int>(c.type);
}

}  // namespace
