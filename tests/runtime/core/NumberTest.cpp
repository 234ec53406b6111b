/*
 * Checks numeric helpers at their edges: float conversion, overflow-checked arithmetic, random
 * ranges and Euler angles. Which operand types the checked functions accept is settled at compile
 * time, and their results at run time.
 */
#include <gtest/gtest.h>

#include "runtime/core/Convert.h"
#include "runtime/core/Math.h"
#include "runtime/core/Random.h"

namespace {

// Truncate drops the fraction and gives INT32_MIN for whatever does not fit, NaN included.
// Saturate clamps to the nearer end and turns NaN into 0. The third value is 2^31, one past
// INT32_MAX.
TEST(Convert, DefinesEveryFloat) {
    const struct {
        float value;
        int truncated;
        int saturated;
    } cases[] = {
        {-1.9f, -1, -1},
        {NAN, INT32_MIN, 0},
        {2147483648.f, INT32_MIN, INT32_MAX},
        {-INFINITY, INT32_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Truncate(c.value), c.truncated) << c.value;
        EXPECT_EQ(Saturate(c.value), c.saturated) << c.value;
    }
}

// Turns a rejected call into false instead of a compile error, so that the assertions below can
// demand rejection.
template <class Integer, class Operand>
concept Addable = requires(Integer a, Operand b) { CheckedAdd(a, b); };
template <class Integer, class Operand>
concept Multipliable = requires(Integer a, Operand b) { CheckedMultiply(a, b); };

// A wider operand would be cut before the check saw it.
static_assert(Addable<int64_t, int> && Addable<int, int16_t> && Addable<int, uint16_t> && Addable<uint64_t, uint8_t>);
static_assert(!Addable<int, int64_t> && !Addable<int, unsigned> && !Addable<unsigned, int> && !Addable<int16_t, int>);
static_assert(Multipliable<int64_t, int> && !Multipliable<int, int64_t> && !Multipliable<uint32_t, int>);

TEST(Convert, CheckedSumsSeeTheWholeOperand) {
    // The low 32 bits are 5, so an operand cut to int would pass unnoticed: 10 + 5 is a plausible
    // 15.
    constexpr int64_t wide = (int64_t{1} << 32) + 5;
    EXPECT_EQ(CheckedAdd(int64_t{10}, 5), 15);
    EXPECT_EQ(CheckedAdd(INT64_MAX - 1, 1), INT64_MAX);
    EXPECT_EQ(CheckedAdd(INT64_MAX, 1), std::nullopt);
    EXPECT_EQ(CheckedAdd(10, int16_t{-20}), -10);
    EXPECT_EQ(CheckedMultiply(wide, 2), 2 * wide);
    EXPECT_EQ(CheckedMultiply(INT32_MIN, -1), std::nullopt);
    EXPECT_EQ(SaturatingAdd(INT32_MIN, int8_t{-1}), INT32_MIN);
    // The product is -2^32, which would wrap to 0 in 32 bits.
    EXPECT_EQ(SaturatingMultiply(1 << 20, -(1 << 12)), INT32_MIN);
    EXPECT_THROW((void)CheckedAdd(10, Narrow<int>(wide)), OutOfRangeException);
}

TEST(Random, CoversItsRangeEvenlyAndRepeatsFromACopy) {
    Random random(7);
    Random copy = random;
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        // The upper bound is excluded, leaving -1, 0 and 1 with about 1000 draws each. The fixed
        // seed makes the counts repeatable.
        const int value = random.Range(-1, 2);
        ASSERT_EQ(value, copy.Range(-1, 2));
        ++counts[value];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
}

TEST(Random, FollowsAScriptToBothEnds) {
    Random random;
    // A scripted 0 picks the low end and 1 the high end: 8 for integers, since 9 is excluded, but
    // the bound itself for floats.
    random.Script({0, 1, 1});
    EXPECT_EQ(random.Range(3, 9), 3);
    EXPECT_EQ(random.Range(3, 9), 8);
    EXPECT_EQ(random.Range(0.1f, 0.7f), 0.7f);
}

TEST(Euler, TurnsForwardToTheRightAndReadsBack) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-5f);
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the last case reads back
    // only if the roll is taken as 0.
    for (const Vec3 angles : {Vec3(58, 200, 10), Vec3(300, 10, 350), Vec3(90, 45, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
    }
}

}  // namespace
