/*
 * Checks weighted random choice over a small table of rows, first one draw at a time, then in
 * batches. The single draws script the shared random source, so the outcome follows from the
 * weights and one chosen number. The batch tests give all rows weight 0 instead, which makes the
 * first row still allowed the winner whatever number comes up.
 */
#include <string>

#include <gmock/gmock.h>

#include "generic/generators/Generator.h"

using namespace Generic;

namespace {

struct Row final : IRowChecker<> {
    Row(char name, float weight, bool unlocked = true) : name(name), weight(weight), unlocked(unlocked) {}

    [[nodiscard]] float Weight() const override { return weight; }
    [[nodiscard]] bool IsUnlocked() const override { return unlocked; }

    char name;
    float weight;
    bool unlocked;
};

// Taking the batch by value ends its life with the calling expression, so rows it barred are free
// again for the next Generate.
std::string NamesOf(Generator<Row>::Batch batch) {
    std::string names;
    for (const Row& row : batch) names += row.name;
    return names;
}

}  // namespace

TEST(Generator, DrawsTheRowThatTheNumberFallsOn) {
    const struct {
        std::vector<Row> rows;
        // A share of the unlocked weight: 0.25 of 1 + 3 is 1, exactly where 'a' ends, while 0.6 of
        // 1 + 1 is 1.2, which falls on 'c' because the locked 100 is left out.
        float place;
        char drawn;
        const char* what;
    } cases[] = {
        {{{'a', 1}, {'b', 3}}, 0.25f, 'a', "a boundary goes to the earlier row"},
        {{{'a', 1}, {'b', 0}, {'c', 3}}, 0.26f, 'c', "a weightless row is passed over"},
        {{{'a', 0}, {'b', 3}}, 0, 'a', "0 picks the first row, whatever it weighs"},
        {{{'a', 0}, {'b', 0}}, 1, 'a', "all weightless"},
        {{{'a', 100, false}, {'b', 1}, {'c', 1}}, 0.6f, 'c', "a locked row adds no weight"},
        {{{'a', 0.1f}, {'b', 0.2f}, {'c', 0}}, 1, 'b', "rounding leaves a remainder"},
        {{{'a', 1, false}}, 0, '-', "nothing is unlocked"},
    };
    for (const auto& c : cases) {
        Generator<Row> generator(c.rows);
        Random::Shared().Script({c.place});
        const Row* row = generator.TryGenerate();
        EXPECT_EQ(row ? row->name : '-', c.drawn) << c.what;
    }
}

TEST(Generator, BatchesRepeatOnlyWhenAllowed) {
    Generator<Row> generator({{'a', 0}, {'b', 0}, {'c', 0}});
    // Five are asked for, but a unique batch ends once its three rows are used up.
    EXPECT_EQ(NamesOf(generator.Generate(5, GenerationType::OnlyUnique)), "abc");
    EXPECT_EQ(NamesOf(generator.Generate(2, GenerationType::OnlyUnique)), "ab");
    EXPECT_EQ(NamesOf(generator.Generate(5, GenerationType::NoRestriction)), "aaaaa");
    EXPECT_EQ(NamesOf(generator.Generate(0, GenerationType::NoRestriction)), "");
}

TEST(Generator, ASuspendedBatchBarsItsDrawsUntilItIsDropped) {
    Generator<Row> generator({{'a', 0}, {'b', 0}});
    {
        auto batch = generator.Generate(2, GenerationType::OnlyUnique);
        EXPECT_EQ(generator.TryGenerate()->name, 'a') << "nothing is drawn before the walk";
        EXPECT_EQ((*batch.begin()).name, 'a');
        // The walk has drawn 'a', and that bars it from draws outside the batch too.
        EXPECT_EQ(generator.TryGenerate()->name, 'b');
    }
    EXPECT_EQ(generator.TryGenerate()->name, 'a');
}
