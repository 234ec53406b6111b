/*
 * Checks animation curves and colour gradients by parsing each from JSON text and comparing what
 * it evaluates to with values worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Gradient.h"

using namespace Engine;

namespace {

template <class T>
T Read(const char* text) {
    T value;
    JsonReader reader;
    Serializer<T>::Read(value, Json::Parse(text), reader);
    return value;
}

TEST(AnimationCurve, RunsThroughItsKeysAndIsLevelBeyondThem) {
    // Keys without slopes are joined by straight lines, so 3.25 gives 6 - 0.25 * 6 = 4.5. With
    // zero slopes, 0.5 out of 2 is t = 0.25, and 3t^2 - 2t^3 = 0.15625. An "Infinity" slope holds
    // the value up to the next key, and of two keys at the same time the later one counts.
    const struct {
        const char* curve;
        float time;
        float value;
    } cases[] = {
        {"[]", 1, 0},
        {"7", -3, 7},
        {"[[1, 2], [3, 6], [4, 0]]", 0, 2},
        {"[[1, 2], [3, 6], [4, 0]]", 1.5f, 3},
        {"[[1, 2], [3, 6], [4, 0]]", 3.25f, 4.5f},
        {"[[1, 2], [3, 6], [4, 0]]", 9, 0},
        {"[[0, 0, 0], [2, 1, 0]]", 0.5f, 0.15625f},
        {R"([[0, 1, 0, "Infinity"], [1, 5]])", 0.9f, 1},
        {"[[0, 0], [1, 1], [1, 5], [2, 5]]", 1, 5},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Read<AnimationCurve>(c.curve).Evaluate(c.time), c.value) << c.curve << " at " << c.time;
    }
    EXPECT_THROW(Read<AnimationCurve>("[[1, 0], [0, 1]]"), JsonException);
}

TEST(Gradient, BlendsEvenlySpreadOrTimedColours) {
    // Three untimed colours sit at 0, 0.5 and 1, so 0.75 is halfway between the last two and only
    // alpha changes.
    EXPECT_EQ(Read<Gradient>(R"(["#FF0000", "#00FF00", "#00FF0000"])").Evaluate(0.75f), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(Read<Gradient>(R"([[4, "#FFFFFF"], [2, "#000000"]])").Evaluate(3), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Read<Gradient>(R"("#0000FF")").Evaluate(9), (Color{0, 0, 1, 1}));
}

}  // namespace
