/*
 * Covers two small helpers: a weighted roll over a list of variants, driven by scripted random
 * numbers, and a counter that applies a step function as it is read.
 */
#include <gmock/gmock.h>

#include "generic/helpers/Incrementer.h"
#include "generic/helpers/WeightableExt.h"

namespace {

using namespace Generic;

struct Variant {
    int weight;

    [[nodiscard]] int Weight() const { return weight; }
};

TEST(WeightableExt, RollsInProportion) {
    const struct {
        std::vector<Variant> variants;
        // With weights 0, 5 and 5 the sum is 10, so 0.45 gives 4.5 and lands in index 1, while
        // 0.55 gives 5.5 and lands in index 2.
        float draw;
        bool rolled;
        int index;
    } cases[] = {
        {{{0}, {5}, {5}}, 0, true, 1},
        {{{0}, {5}, {5}}, 0.45f, true, 1},
        {{{0}, {5}, {5}}, 0.55f, true, 2},
        {{{5}, {5}, {0}}, 1, true, 1},
        {{{0}}, 1, true, 0},
        {{{0}, {0}}, 1, false, 0},
        {{}, 1, false, 0},
    };
    for (const auto& c : cases) {
        Random::Shared().Script({c.draw});
        // Starting from -1 proves that a failed roll still writes 0 to the index.
        int index = -1;
        EXPECT_EQ(WeightableExt::Roll(c.variants, index), c.rolled) << &c - cases;
        EXPECT_EQ(index, c.index) << &c - cases;
    }
}

TEST(Incrementer, AdvancesByItsStepOnEveryReadButCurrent) {
    Incrementer doubling([](int value) { return value * 2; }, 1);
    EXPECT_EQ(doubling.Get(), 1);
    // Get returned 1 and moved on to 2; ToString returns that 2 and moves on to 4.
    EXPECT_EQ(doubling.ToString(), "2");
    EXPECT_EQ(doubling.Current(), 4);
    doubling.Reset();
    EXPECT_EQ(doubling.Get(), 1);
}

}  // namespace
