/*
 * Tests that an upgrade line adds up its steps into stat changes on an entity, and picks the
 * config that is in force at a level.
 */
#include <gmock/gmock.h>

#include "game/config/upgrades/UpgradeLine.h"
#include "support/physics/Arena.h"

using namespace GameLogic;

namespace {

using Line = UpgradeLine<Upgrade<SpellStatType, char>>;
constexpr auto DAMAGE = SpellStatType::SpellDamage_Clear;

}  // namespace

TEST(UpgradeLine, AppliesAndTakesBackTheStepsUpToALevel) {
    Line line;
    for (const float damage : {1, 2, 4}) line.upgrades.push_back({.statsChanges = {{DAMAGE, {damage, 0}}}});
    const Arena arena;
    const Entity entity = Entity::Create();
    StatsContext().Create(entity, DAMAGE, ModifiableValue(10, 1));
    const auto damage = [&] { return StatEntityExt::ReadStat(entity, DAMAGE).GetStatValue(); };

    // Level 2 takes the first two steps, 10 + 1 + 2 = 13, and leaves out the third; taking the
    // same sum back restores 10.
    line.CreateCumulativeUpgrade(2).AddChanges(entity);
    EXPECT_EQ(damage(), 13);
    line.CreateCumulativeUpgrade(2).SubChanges(entity);
    EXPECT_EQ(damage(), 10);
    EXPECT_THROW(line.AddChanges(entity, 4), OutOfRangeException);
}

TEST(UpgradeLine, UsesOverridesOnlyWhenItHasNoConfigOfItsOwn) {
    const char a = 'a', b = 'b', own = 'o';
    Line line;
    // Levels count from 1, so the override at index 1 holds from level 2 until the one at index 3
    // replaces it at level 4.
    line.upgrades = {{}, {.overrideConfig = &a}, {}, {.overrideConfig = &b}};

    EXPECT_EQ(line.GetConfig(2), a);
    EXPECT_EQ(line.GetConfig(3), a);
    EXPECT_EQ(line.GetConfig(4), b);
    for (const int level : {0, 1, 5}) EXPECT_THROW((void)line.GetConfig(level), OutOfRangeException) << level;

    line.config = &own;
    EXPECT_EQ(line.GetConfig(4), own);
    EXPECT_EQ(line.GetConfig(9), own);
}
