/*
 * Tests a number stored as a 64-bit count of millionths, a value made of a base and a multiplier,
 * and a bounding box. The number tests look at the stored integer, since printed floats would hide
 * the rounding they are about.
 */
#include <gtest/gtest.h>

#include "generic/values/BoundingBox.h"
#include "generic/values/ModifiableValue.h"
#include "runtime/reflection/TypeOf.h"

using namespace Generic;

TEST(GameDataFloat, CutsOffAfterTheSixthPlaceAndSaturates) {
    using Limits = std::numeric_limits<int64_t>;
    // Digits after the sixth place are cut towards zero, so 1.5 millionths become 1 and -1.5
    // become -1. The product is rounded as a float, which is why 1e7f misses 10^13, while the int
    // 10'000'000 below reaches it exactly. NaN becomes 0.
    const std::pair<float, int64_t> cases[] = {
        {0.1f, 100'000},           {0.0000015f, 1}, {-0.0000015f, -1},         {3.3333333f, 3'333'333},
        {1e7f, 9'999'999'827'968}, {NAN, 0},        {INFINITY, Limits::max()}, {-1e30f, Limits::min()},
    };
    for (const auto& [value, internal] : cases) EXPECT_EQ(GameDataFloat(value).InternalValue(), internal) << value;
    EXPECT_EQ(GameDataFloat(10'000'000).InternalValue(), 10'000'000'000'000);
    EXPECT_EQ(GameDataFloat(1.f).ToFloat(), 1);
    EXPECT_EQ(GameDataFloat(2.5f).ToString(), "2.5");
}

TEST(GameDataFloat, SumsAreExactAndWrapWithoutUndefinedBehaviour) {
    EXPECT_EQ(GameDataFloat(0.1f) + GameDataFloat(0.2f), GameDataFloat(0.3f));
    static_assert(std::same_as<decltype(GameDataFloat() + 1.f), float>);
    const GameDataFloat lowest(-INFINITY);
    // The lowest 64-bit integer has no positive counterpart, so negating it wraps back to itself.
    EXPECT_EQ(-lowest, lowest);
}

TEST(ModifiableValue, WorksPartByPart) {
    const ModifiableValue value(10, 1.5f);
    EXPECT_EQ(value.Value(), 15);
    // Both parts are doubled, giving 20 and 3, so the product grows fourfold from 15 to 60.
    EXPECT_EQ((value * 2).Value(), 60);
    EXPECT_EQ(value / 2, ModifiableValue(5, 0.75f));
    EXPECT_EQ(value + ModifiableValue(2, 0.1f) - ModifiableValue(2, 0.1f), value);
    EXPECT_EQ(value.ChangeBaseValue(1).ChangeValueMultiplier(0.5f), ModifiableValue(11, 2));
    // Both products are 6, but equality compares the parts.
    EXPECT_NE(ModifiableValue(2, 3), ModifiableValue(3, 2));
    // A lone base gets the multiplier 1, whereas a default-constructed value has 0.
    EXPECT_EQ(ModifiableValue(-5.f).Value(), -5);
    EXPECT_EQ(ModifiableValue(-5.f).PositiveValue(), 0);
    EXPECT_EQ(ModifiableValue().MultiplierValue(), 0);
}

TEST(GameDataFloat, ReadsJsonAsAFloatAndKeepsWhatSixPlacesHold) {
    const struct {
        const char* json;
        int64_t internal;
    } cases[] = {
        {"16.777217", 16'777'218}, {"0.3", 300'000}, {"0.0000015", 1}, {"-0.0000015", -1}, {"1e7", 9'999'999'827'968},
    };
    JsonReader reader;
    for (const auto& c : cases) {
        GameDataFloat read;
        ReadValue(read, Json::Parse(c.json), reader);
        EXPECT_EQ(read.InternalValue(), c.internal) << c.json;
    }

    const ModifiableValue value(GameDataFloat(-12.5f), 0.3f);
    JsonWriter writer;
    ModifiableValue read;
    ReadValue(read, Json::Parse(WriteValue(value, writer).ToString()), reader);
    EXPECT_EQ(read, value);
}

TEST(BoundingBox, ExcludesItsBorderAndGrowsByMerging) {
    BoundingBox box({0, 0}, 1);
    EXPECT_TRUE(box.Overlaps({0.9f, -0.9f}));
    EXPECT_FALSE(box.Overlaps({1, 0}));
    // The added box spans 2.5 to 3.5 across and -0.5 to 0.5 upwards, so just the right edge moves.
    box.Merge({{3, 0}, 0.5f});
    EXPECT_EQ(box.min, Vec2(-1, -1));
    EXPECT_EQ(box.max, Vec2(3.5f, 1));
}
