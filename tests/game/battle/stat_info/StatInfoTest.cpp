/*
 * Turns stats into rows for display and then narrows the rows down. CollectStats pairs a stat's
 * present value with the delta an optional upgrade would bring, and Filter drops and sorts rows by
 * the rules in a config. The two steps are checked apart, so the filter gets handwritten rows
 * whose info is null.
 */
#include <gtest/gtest.h>

#include "game/battle/stat_info/StatShowInfoConfig.h"
#include "game/battle/stats/StatGroupData.h"

using namespace GameLogic;
using enum StatType;

TEST(StatInfoConfig, RowsShowWhatAnUpgradeWouldAdd) {
    using Stat = PhysicsStatType;
    const auto now = StatGroupCutData<Stat>{{Stat::Mass, {10}}, {Stat::ColliderScale, {10}}}.GetCopy();
    // Mass would go from 10 * 1 to 10 * (1 + 0.2) = 12, a delta of 2. ColliderScale would go from
    // 10 to 15, a delta of 5.
    const auto upgrade = StatGroupDataList<Stat>{{Stat::Mass, {0, 0.2f}}, {Stat::ColliderScale, {5}}}.GetCopy();
    const StatInfoConfig config;

    const std::vector<StatInfoData> rows = config.CollectStats(now, &upgrade);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].statType, Mass);
    EXPECT_EQ(rows[2].info, &config.statsInfo[Mass].value);
    EXPECT_EQ(rows[2].value, 10);
    EXPECT_NEAR(rows[2].delta, 2, 1e-5f);
    EXPECT_NEAR(rows[3].delta, 5, 1e-5f);
    EXPECT_EQ(config.CollectStats(now)[2].delta, 0);
}

TEST(StatShowInfoConfig, HidesAndOrdersRows) {
    const std::vector<StatInfoData> rows = {{Spell_Scale, nullptr, 0, 3},   {Health, nullptr, 1, 5},
                                            {Mass, nullptr, 0, 3},          {MovementSpeed, nullptr, 0, 0},
                                            {RotationSpeed, nullptr, 1, 1}, {LinearDamping, nullptr, 1, 0},
                                            {Spell_Duration, nullptr, 1, 1}};
    StatShowInfoConfig config;
    const auto shown = [&](SortingBhv sorting) {
        config.sortingBhv = sorting;
        std::vector<StatInfoData> filtered = rows;
        config.Filter(filtered);
        std::vector<StatType> stats;
        for (const StatInfoData& row : filtered) stats.push_back(row.statType);
        return stats;
    };
    // A stat has to be listed to appear at all. Spell_Duration stays unlisted below and is dropped
    // for that reason.
    EXPECT_TRUE(shown(SortingBhv::DefaultSort).empty());

    config.statsToShow.Add({Health, {HideBhv::Never}});
    config.statsToShow.Add({MovementSpeed, {HideBhv::Never}});
    config.statsToShow.Add({Mass, {HideBhv::ValueIsZero}});
    config.statsToShow.Add({Spell_Scale, {HideBhv::ValueAndDeltaAreZero}});
    config.statsToShow.Add({RotationSpeed, {HideBhv::Aways}});
    config.statsToShow.Add({LinearDamping, {HideBhv::DeltaIsZero}});
    config.statsToShow.OnAfterDeserialize();
    // Mass goes because its value is 0, whatever its delta. Spell_Scale has the same numbers but
    // stays, since its rule needs both to be 0.
    EXPECT_THAT(shown(SortingBhv::DefaultSort), testing::ElementsAre(Health, MovementSpeed, Spell_Scale));
    EXPECT_THAT(shown(SortingBhv::WithDeltaFirst), testing::ElementsAre(Health, Spell_Scale, MovementSpeed));
    EXPECT_THAT(shown(SortingBhv::WithoutDeltaFirst), testing::ElementsAre(MovementSpeed, Health, Spell_Scale));
}
