/*
 * Exercises the store that holds the stats of entities. A stat is a base with a multiplier, and
 * health also has a current value limited by their product. Changes made through StatsContext
 * travel from a parent to the entities that reflect it, and they update the sets of entities whose
 * health ran out or whose collider scale changed. Snapshots, copies and groups move several stats
 * at once between entities and data.
 */
#include <gtest/gtest.h>

#include "corvantis/world/EntitiesState.h"
#include "game/battle/stats/StatGroupData.h"
#include "support/physics/Arena.h"

using namespace GameLogic;
using enum StatType;
using Corvantis::EntitiesStateExt::Destroy;
using testing::ElementsAre;

static_assert(STAT_COUNT == 35 && STATS_OF<PlayerCharacterStatType>.size() == 34 && STATS_OF<MobStatType>.size() == 27);
// Spell stats end the numbering, from 16 to 34. The last test relies on such numbers to match
// stats across enums.
static_assert(StatIndex(Health) == 10 && STATS_OF<SpellStatType>.front() == 16 && STATS_OF<SpellStatType>.back() == 34);

namespace {

class Stats : public testing::Test {
protected:
    // A stat may be listed twice; the second entry is then added to the first.
    Entity With(std::initializer_list<StatEntry<StatType>> entries) {
        const Entity entity = Entity::Create();
        stats.AddOrCreate<StatType>(entity, entries);
        return entity;
    }

    ModifiableValue Plain(Entity entity, StatType statType) { return stats.Read(entity, statType).Stat(); }
    float Value(Entity entity, StatType statType) { return stats.Read(entity, statType).GetStatValue(); }
    // Changes the current health and leaves its maximum alone. A negative damage heals.
    void Damage(Entity entity, float damage) { stats.Sub(entity, Health, LimitedStat::CreateValueDiff(damage)); }

    // Copies the set, so a later change of stats does not alter the result. The pointer must not
    // be null, which it is for a stat without such a set, as Mass shows below.
    static std::vector<Entity> Listed(const EntitySet* set) { return {set->begin(), set->end()}; }
    std::vector<Entity> Dead() { return Listed(stats.GetEmptyEntities(Health)); }
    std::vector<Entity> Rescaled() { return Listed(stats.GetChangedEntities(ColliderScale)); }

    Arena arena;
    StatsContext stats;
};

}  // namespace

TEST(LimitedStat, IsEmptyOnlyWhenItsValueRanOut) {
    const struct {
        float value, max, clamped;
        bool isEmpty;
    } cases[] = {{-3, 10, 0, true}, {0, 10, 0, true}, {12, 10, 10, false}, {5, 0, 0, false}};
    // Emptiness is judged by the value before the maximum cuts it. A value of 5 with a maximum of
    // 0 ends at 0 too, yet does not count as having run out.
    for (const auto& c : cases) {
        LimitedStat stat(c.value, c.max);
        EXPECT_EQ(stat.CheckLimit(), c.isEmpty) << c.value;
        EXPECT_EQ(stat.value, c.clamped) << c.value;
    }
}

TEST_F(Stats, HealthRunsOutInOrderAndComesBack) {
    const Entity first = With({{Health, {100, 1}}});
    const Entity second = With({{Health, {100, 1}}});
    Damage(second, 500);
    Damage(first, 25);
    EXPECT_EQ(stats.Read(first, Health), LimitedStat(75, {100, 1}));
    Damage(first, 75);
    // The order is that in which health ran out, not that of creation. The 500 damage stopped at
    // 0, so healing by 500 below fills the health to its maximum and takes the entity off the
    // list.
    EXPECT_THAT(Dead(), ElementsAre(second, first));

    Damage(second, -500);
    EXPECT_EQ(Value(second, Health), 100);
    EXPECT_THAT(Dead(), ElementsAre(first));
    Destroy(first);
    EXPECT_THAT(Dead(), ElementsAre());
}

TEST_F(Stats, AHealthModifierRaisesTheValueByItsOwnProduct) {
    const Entity entity = With({{Health, {100, 1}}, {Health, {20, 0}}});
    // The maximum is the product of the sums, the value a sum of products. {20, 0} adds 20 * 0 = 0
    // to the value while the maximum becomes 120 * 1. {20, 1} then adds 20 to the value, though
    // the maximum rises to 140 * 2 = 280.
    EXPECT_EQ(stats.Read(entity, Health), LimitedStat(100, {120, 1}));
    stats.AddOrCreateModifier(entity, Health, {20, 1});
    EXPECT_EQ(stats.Read(entity, Health), LimitedStat(120, {140, 2}));
}

TEST_F(Stats, ChangesOfAStatThatIsNotHeldDoNothing) {
    // One entity holds some other stat and one holds none, so both ways of lacking a stat are
    // covered.
    for (const Entity entity : {With({{Mass, 1.f}}), Entity::Create()}) {
        stats.Add(entity, ColliderScale, ModifiableValue(1.f));
        stats.Set(entity, Health, LimitedStat(0, 5.f));
        EXPECT_FALSE(stats.Has(entity, ColliderScale) || stats.IsEmpty(entity, Health));
        EXPECT_EQ(Value(entity, ColliderScale), 0);
    }
    EXPECT_TRUE(Dead().empty() && Rescaled().empty());
    EXPECT_EQ(stats.GetChangedEntities(Mass), nullptr);
    EXPECT_THROW(StatIndex(StatType(35)), OutOfRangeException);
}

TEST_F(Stats, ChildrenFollowTheirParentUntilItIsGone) {
    const Entity parent = With({{Spell_Duration, {2, 1}}, {Spell_Scale, {7, 1}}});
    const Entity child = With({{Spell_Duration, {1, 0}}});
    const Entity grandchild = With({{Spell_Duration, {10, 0}}});
    stats.Reflect(child, parent);
    stats.Reflect(grandchild, child);
    EXPECT_EQ(Plain(child, Spell_Duration), ModifiableValue(3, 1));
    EXPECT_EQ(Value(child, Spell_Scale), 7);
    EXPECT_FALSE(stats.Has(grandchild, Spell_Scale)) << "What is only inherited is not handed on.";

    stats.Add(parent, Spell_Duration, ModifiableValue(1, 0));
    stats.Set(parent, Spell_Duration, ModifiableValue(5, 1));
    // A Set hands on the difference from the old value. The parent's base goes 2, 3, 5, so the
    // grandchild ends at 5 + 1 + 10 = 16. The multipliers add up as well, 1 + 0 + 0.
    EXPECT_EQ(Plain(grandchild, Spell_Duration), ModifiableValue(16, 1));

    Destroy(grandchild);
    const Entity heir = With({{Spell_Duration, {1, 1}}});
    // The new entity must reuse the id, or the check below would prove nothing: a link kept by id
    // alone would pass the parent's change on to it.
    ASSERT_EQ(heir.id, grandchild.id);
    stats.Add(parent, Spell_Duration, ModifiableValue(1, 0));
    EXPECT_EQ(Value(heir, Spell_Duration), 1);

    Destroy(parent);
    // What was inherited stays after the parent is gone: 6 from the parent and 1 of its own. Just
    // the link is dropped.
    EXPECT_EQ(Value(child, Spell_Duration), 7);
    EXPECT_EQ(stats.ReadStatGroupElement(child).parentReflections.Count(), 0);
}

TEST_F(Stats, ReplacingAnEntityMovesItsLinksAndMemberships) {
    const Entity parent = With({{Mass, {1, 1}}});
    const Entity old = With({{Health, {10, 1}}, {ColliderScale, {2, 1}}});
    const Entity child = With({{ColliderScale, {}}});
    const Entity formerParent = With({{Mass, {1, 1}}});
    const Entity replacement = With({{MovementSpeed, {1, 1}}});
    stats.Reflect(old, parent);
    stats.Reflect(child, old);
    stats.Reflect(replacement, formerParent);
    Damage(old, 10);

    stats.ReplaceEntity(old, replacement);
    // The replacement is put at the end of the list and does not take the old entity's place in
    // it.
    EXPECT_THAT(Dead(), ElementsAre(child, replacement)) << "A child has its parent's health too.";
    EXPECT_THAT(Rescaled(), ElementsAre(child, replacement));
    EXPECT_FALSE(stats.Has(old, Health) || stats.Has(replacement, MovementSpeed));

    stats.Add(parent, Mass, ModifiableValue(2, 0));
    stats.Add(formerParent, Mass, ModifiableValue(50, 0));
    // The link to the old entity's parent came along, giving 1 + 2, and the link to formerParent
    // was cut, so its 50 does not arrive.
    EXPECT_EQ(Value(replacement, Mass), 3);
    EXPECT_EQ(stats.ReadStatGroupElement(child).parentReflections[0], replacement);
}

TEST_F(Stats, RemovingTheLastStatRemovesTheElement) {
    const Entity entity = With({{Health, {0, 1}}, {ColliderScale, 1.f}});
    stats.Remove<PhysicsStatType>(entity);
    EXPECT_TRUE(Rescaled().empty());
    // Health of 0 * 1 starts out empty, and removing the physics stats must leave that membership
    // alone.
    EXPECT_TRUE(stats.IsEmpty(entity, Health));
    stats.TryRemove(entity, Health);
    EXPECT_TRUE(Dead().empty());
    EXPECT_EQ(stats.Read(entity, Health), UniversalStat());
}

TEST_F(Stats, AveragesBaseAndMultiplierApart) {
    const Entity squad[] = {With({{MovementSpeed, {4, 1}}, {Health, {100, 1}}}),
                            With({{MovementSpeed, {6, 1.5f}}, {Health, {50, 1}}})};
    Damage(squad[0], 30);
    const auto average = stats.ReadAverage<PlayerCharacterStatType>(squad);
    // The parts are averaged separately, so the average reads 5 * 1.25 = 6.25 and not 6.5, the
    // mean of 4 and 9. For health the current values, 70 and 50, are averaged too.
    EXPECT_EQ(average.Read(MovementSpeed).Stat(), ModifiableValue(5, 1.25f));
    EXPECT_EQ(average.Read(Health), LimitedStat(60, {75, 1}));
}

TEST_F(Stats, ASnapshotOutlivesItsEntityAndStopsAtTheFirstMissingStat) {
    const Entity caster = With({{Mass, 9.f}, {Spell_MovementSpeed, 3.f}, {Spell_Duration, 4.f}});
    const auto snapshot = stats.Read<SpellStatType>(caster);
    Destroy(caster);
    EXPECT_EQ(snapshot.Read(Mass), UniversalStat());

    const Entity partial = With({{Spell_MovementSpeed, {}}, {Spell_Duration, {}}});
    const Entity whole = Entity::Create();
    stats.Create<SpellStatType>(whole);
    // Adding goes through the stats in order and ends at the first one the target lacks.
    // Spell_MovementSpeed is reached before that gap and Spell_Duration is not, although the
    // target holds it.
    snapshot.Add(partial, stats);
    snapshot.Add(whole, stats);
    EXPECT_EQ(Value(partial, Spell_MovementSpeed), 3);
    EXPECT_EQ(Value(partial, Spell_Duration), 0);
    EXPECT_EQ(Value(whole, Spell_Duration), 4);
}

TEST_F(Stats, ACopyRestoresValuesFlagsAndWhichStatsExist) {
    const Entity source = With({{Health, {10, 1}}, {ColliderScale, 2.f}, {Mass, 5.f}});
    Damage(source, 10);
    const auto copy = stats.GetCopy<StatType>(source);
    Destroy(source);

    const Entity target = With({{Health, {99, 1}}, {ColliderScale, 1.f}, {MovementSpeed, 1.f}});
    // Creating the target has already listed it as rescaled. Clearing the set makes the later
    // checks speak for the copy alone.
    stats.GetChangedEntities(ColliderScale)->Clear();
    // An empty copy changes nothing; it does not strip the target of its stats.
    StatGroupCopy<StatType>().Set(target, stats);
    EXPECT_EQ(Value(target, Health), 99);

    copy.Set(target, stats);
    EXPECT_EQ(Value(target, Mass), 5);
    EXPECT_FALSE(stats.Has(target, MovementSpeed));
    EXPECT_THAT(Dead(), ElementsAre(target));
    EXPECT_THAT(Rescaled(), ElementsAre(target));

    stats.GetChangedEntities(ColliderScale)->Clear();
    copy.Set(target, stats);
    // Setting the scale it already has does not count as a change.
    EXPECT_TRUE(Rescaled().empty());
}

TEST_F(Stats, GroupsGoOnAndComeOffExactly) {
    using Stat = CharacterStatType;
    const StatGroupCutData<Stat> base{{Stat::MovementSpeed, {10}}};
    const StatGroupDataList<Stat> upgrade{{Stat::MovementSpeed, {2, 0.1f}}, {Stat::MovementSpeed, {0, 0.4f}}};
    const Entity entity = Entity::Create();

    base.AddOrCreate(entity, stats);
    EXPECT_EQ(Plain(entity, Mass), ModifiableValue(0, 1));
    upgrade.AddOrCreate(entity, stats);
    // The two entries add up to {2, 0.5}, which makes (10 + 2) * (1 + 0.5) = 18.
    EXPECT_EQ(Value(entity, MovementSpeed), 18);
    upgrade.SubOrCreate(entity, stats);
    EXPECT_EQ(Plain(entity, MovementSpeed), ModifiableValue(10, 1));

    StatGroupCutData<Stat>{{Stat::MovementSpeed, {7, 0.5f}}}.ApplyDiff(entity, base);
    // ApplyDiff adds the new group minus the old one: {7, 1.5} - {10, 1} = {-3, 0.5}. The entity
    // must already carry the old group for the result to equal the new one. The next call adds {2,
    // 0.5} - {4, 1} = {-2, -0.5}.
    EXPECT_EQ(Plain(entity, MovementSpeed), ModifiableValue(7, 1.5f));
    upgrade.ApplyDiff(entity, StatGroupData<Stat>{{Stat::MovementSpeed, {4, 1}}});
    EXPECT_EQ(Plain(entity, MovementSpeed), ModifiableValue(5, 1));
}

TEST(StatGroupDataCopy, PairsStatsOfDifferentEnumsByNumber) {
    using Player = PlayerCharacterStatType;
    using Spell = SpellStatType;
    auto player = StatGroupDataList<Player>{{Player::Health, {50}}, {Player::SpellCast_Count, {1, 1}}}.GetCopy();
    auto spell = StatGroupDataList<Spell>{{Spell::SpellCast_Count, {2}}, {Spell::SpellCast_Count, {3}}}.GetCopy();

    spell.AddData(player);
    // The same stat is item 14 of one group and item 29 of the other, so the places cannot be used
    // to pair them. Here 2 + 3 + 1 = 6; Health has no partner among the spell stats and is passed
    // over.
    EXPECT_EQ(spell.Item(14), StatEntry<Spell>(Spell::SpellCast_Count, {6, 1}));
    player.SubData(spell);
    EXPECT_EQ(player.Item(29), StatEntry<Player>(Player::SpellCast_Count, {-5, 0}));
    EXPECT_EQ(player.Item(9), StatEntry<Player>(Player::Health, {50, 0}));

    EXPECT_THROW(spell.AddDataList(StatGroupDataList<Spell>{{Spell(3), {1}}}), KeyNotFoundException);
}
