/*
 * Pins the edge cases of the float, integer, enum and bit mask helpers with small worked values:
 * ties, sign changes, narrowing, angles near a full turn, and enum values that are negative or too
 * large for a mask. The tests are independent of each other, but the enum and mask ones share the
 * reflected enums declared first.
 */
#include <gtest/gtest.h>

#include "corvantis/extensions/EnumExt.h"
#include "corvantis/extensions/EnumMask.h"
#include "corvantis/extensions/FloatMathExt.h"
#include "corvantis/extensions/IntMathExt.h"

namespace {

using namespace Corvantis;
using namespace FloatMathExt;

// The values are out of order, one is negative and one exceeds 31, which matters for sorting and
// for masks.
enum class Tier { High = 2, Low = 0, Broken = -1, Mid = 1, Far = 33 };
REFLECT_ENUM(Tier, High, Low, Broken, Mid, Far)

enum class Aliased { One = 1, Uno = 1 };
REFLECT_ENUM(Aliased, One, Uno)

TEST(FloatMath, DivRemKeepsEveryWholeUnit) {
    // The quotient is cut toward zero and the remainder keeps the sign of the value: -7 / 2 gives
    // -3 and leaves -1.
    const struct {
        float value, divider;
        int quotient;
        float remainder;
    } cases[] = {{7, 2, 3, 1}, {-7, 2, -3, -1}, {3, 0.9f, 3, 0.3f}};
    for (const auto& c : cases) {
        float remainder = 0;
        EXPECT_EQ(DivRem(c.value, c.divider, remainder), c.quotient) << c.value;
        EXPECT_NEAR(remainder, c.remainder, 1e-6f) << c.value;
    }
}

TEST(FloatMath, RoundsHalvesToEvenAndLeavesWholeNumbersAlone) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    // 0.125 is exact in binary, so 12.5 hundredths is a real tie and goes to the even 12.
    EXPECT_EQ(Round(0.125f, 2), 0.12f);
    // Scaling 3e38 by a million would overflow a float, so a number this large has to come back as
    // it is.
    EXPECT_EQ(Round(3e38f, 6), 3e38f);
    EXPECT_THROW((void)Round(1, 7), ArgumentException);
    EXPECT_EQ(CeilToInt_Positive(100), 100);
    EXPECT_EQ(FloorToInt_Negative(-2), -2);
    EXPECT_EQ(Floor_Negative(-17, 5), -20);
    EXPECT_EQ(FromToString(5, 10.5f), "5-10.5");
}

TEST(FloatMath, AnglesTurnTheShortWayAndStayInRange) {
    EXPECT_EQ(DEG_TO_RAD, 0.017453294f);
    EXPECT_EQ(RAD_TO_DEG, 57.295773f);
    EXPECT_FLOAT_EQ(DeltaRad(0, 3 * HALF_PI), -HALF_PI);
    // Half a turn could go either way; the positive one is chosen.
    EXPECT_EQ(DeltaRad(0, PI), PI);
    EXPECT_FLOAT_EQ(NormalizeRad(-HALF_PI), 3 * HALF_PI);
    // Adding a full turn to so small a negative angle rounds to the full turn itself, which lies
    // outside the range, so 0 is returned.
    EXPECT_EQ(NormalizeRad(-1e-8f), 0);
    // The short way leads down through zero and is 0.2 long. A step of 0.05 gives 0.05, while a
    // step of 1 would overshoot and lands on the target exactly.
    EXPECT_FLOAT_EQ(SmoothStepRad(0.1f, TWO_PI - 0.1f, 0.05f), 0.05f);
    EXPECT_EQ(SmoothStepRad(0.1f, TWO_PI - 0.1f, 1), TWO_PI - 0.1f);
    EXPECT_EQ(SmoothStep(0, -10, 3), -3);
    EXPECT_EQ(SmoothStep(0, 2, 3), 2);
}

TEST(IntMath, EdgesAreDefined) {
    // The comparison comes before the narrowing to the first type: 70000 wins and becomes 70000 -
    // 65536 = 4464, while -3 loses instead of turning into 65533.
    EXPECT_EQ(IntMathExt::Max(uint16_t{5}, 70000), 4464);
    EXPECT_EQ(IntMathExt::Max(uint16_t{5}, -3), 5);
    // The smallest int has a single bit set, the sign bit.
    EXPECT_TRUE(IntMathExt::IsPowerOfTwo(std::numeric_limits<int>::min()));
    EXPECT_FALSE(IntMathExt::IsPowerOfTwo(6));
    EXPECT_EQ(IntMathExt::Pow(2, -1), 0);
    EXPECT_EQ(IntMathExt::Pow(2, 10), 1024);
}

TEST(EnumExt, TablesFollowTheUnsignedOrderOfValues) {
    using Index = EnumExt::EnumToIndex<Tier>;
    // Read as unsigned, -1 is the largest value, so Broken comes last, after 33.
    EXPECT_EQ(EnumExt::EnumNames<Tier>::NAMES,
              (std::array<std::string_view, 5>{"Low", "Mid", "High", "Far", "Broken"}));
    for (int i = 0; const Tier tier : EnumExt::EnumValues<Tier>::VALUES) EXPECT_EQ(Index::GetIndex(tier), i++);
    EXPECT_THROW((void)Index::GetIndex(Tier{3}), KeyNotFoundException);
    // Two names for one value leave no unique index, and the lookup throws.
    EXPECT_THROW((void)EnumExt::EnumToIndex<Aliased>::GetIndex(Aliased::One), DuplicateKeyException);
    EXPECT_EQ(EnumExt::ToEnum<Tier>("Far"), Tier::Far);
    EXPECT_THROW((void)EnumExt::ToEnum<Tier>("Near"), ArgumentException);
}

TEST(EnumExt, FlagChangesReturnWhatWasThereBefore) {
    // A flag of 0 counts as present. Far is 33, that is 32 + 1, so the value 1 intersects it but
    // does not contain it.
    EXPECT_TRUE(EnumExt::HasIntFlag(Tier::Mid, Tier::Low));
    EXPECT_FALSE(EnumExt::HasIntFlag(1, Tier::Far));
    EXPECT_TRUE(EnumExt::HasIntFlagIntersection(1, Tier::Far));
    EXPECT_EQ(EnumExt::RemoveIntFlag(EnumExt::AddIntFlag(1, Tier::High), Tier::Mid), 2);

    std::atomic<int> shared = 5;
    // The value goes from 5 to 7 to 6, and each call returns the one before. The last exchange
    // finds 6, which is neither argument, and changes nothing.
    EXPECT_EQ(EnumExt::AddIntFlag_Interlocked(shared, Tier::High), Tier{5});
    EXPECT_EQ(EnumExt::Interlocked_RemoveIntFlag(shared, Tier::Mid), Tier{7});
    EXPECT_EQ(EnumExt::Interlocked_CompareExchangeIntEnum(shared, Tier::Low, Tier::Mid), Tier{6});
    EXPECT_EQ(shared, 6);
}

TEST(EnumMask, UsesTheLowFiveBitsOfAValue) {
    // 33 & 31 is 1 and -1 & 31 is 31, so bits 1 and 31 are set. Far therefore shares its bit with
    // Mid.
    auto mask = EnumMask<>::From(Tier::Far, Tier::Broken);
    EXPECT_EQ(uint32_t{mask}, 0x8000'0002u);
    EXPECT_TRUE(mask.Has(Tier::Mid));
    EXPECT_FALSE(mask.HasOnly(Tier::Mid));
    mask.Remove(-1);
    EXPECT_TRUE(mask.HasOnly(Tier::Mid));
    EXPECT_EQ(mask & EnumMask<Tier>::All, mask);
    EXPECT_TRUE((mask | Tier::High).Has(2));
    // An empty mask is not contained in any other, not even in the full one.
    EXPECT_FALSE(EnumMask<Tier>::All.Has(EnumMask<Tier>()));
}

}  // namespace
