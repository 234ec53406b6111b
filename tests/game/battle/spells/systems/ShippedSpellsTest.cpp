/*
 * Casts the spells that ship with the game inside a small arena and checks when they hit, whom,
 * and for how much. A test places posts, mobs and heroes, casts a spell by its content key, runs
 * the arena up to a moment and compares the recorded hits, shown effects and summons with the
 * expected ones. World tags switch on spell variants, and Upgrade changes stats of a running spell
 * or its caster. Times count from the start of the arena, not from the last run, so the steps of a
 * test build on one another.
 */
#include <numbers>
#include <set>

#include "SpellTest.h"
#include "engine/assets/Content.h"
#include "engine/assets/RegisterTypes.h"
#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/spells/patterns/SpellConfig.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/stat_info/RegisterTypes.h"
#include "game/battle/stat_info/StatShowInfoConfig.h"
#include "generic/tags/Tagged.h"

namespace GameLogic {
namespace {

using namespace Corvantis;
using namespace testing;
using EntitiesStateExt::IsExist;
using PhysicsStatePartExt::ReadPosition;

constexpr float HALF_TURN = std::numbers::pi_v<float>;

class ShippedSpell : public SpellTest {
protected:
    /// Posts that fill a ring around the hero, so that whatever lands there hits something.
    std::vector<Entity> Surround(float radius, int count) {
        std::vector<Entity> posts;
        // Evenly spaced, with the first post on the x axis: for a count of 5 the angles are 0, 72,
        // 144, 216 and 288 degrees.
        for (int i = 0; i < count; ++i) {
            posts.push_back(arena.AddPost(Rotation(2 * HALF_TURN * float(i) / float(count)).ToDirection() * radius));
        }
        return posts;
    }

    /// Even a chance of 0 comes up once in a hundred.
    static void ForbidCriticals(Entity spell) { Upgrade(spell, StatType::SpellAction_CountProbability, -20); }
};

TEST_F(ShippedSpell, BoltStopsInItsSecondEnemyUntilItIsUpgraded) {
    const Entity first = arena.AddPost({4, 0});
    const Entity second = arena.AddPost({5.2f, 0});
    const Entity third = arena.AddPost({6.4f, 0});
    const Entity bolt = arena.Cast("Bolt", hero);
    ForbidCriticals(bolt);
    arena.RunUntil(1.5f);
    EXPECT_THAT(arena.HitsOn(first), ElementsAre(IsHit(0.4, 14), IsHit(1.2, 14)));
    // Two bolts, cast 0.8 s apart, each leave 14 here and go no further.
    EXPECT_EQ(arena.DamageTo(second), 28);
    EXPECT_THAT(arena.HitsOn(third), IsEmpty());

    // One more penetration takes the next bolt on to the third enemy. The second upgrade outweighs
    // the -20 from above and makes criticals certain, so the hit is 14 * 1.5 for the hero's bonus
    // and * 2 for the critical.
    Upgrade(bolt, StatType::Spell_PenetrationCount, 1);
    Upgrade(bolt, StatType::SpellAction_CountProbability, 200);
    Upgrade(hero, StatType::SpellDamage_Clear, 0, 0.5f);
    arena.RunUntil(2.5f);
    EXPECT_THAT(arena.HitsOn(third), ElementsAre(IsHit(2.12, 14 * 1.5 * 2)));
}

TEST_F(ShippedSpell, BoltHomesAndBurstsByItsTags) {
    arena.AddWorldTag("Spell.Bolt.Homing");
    arena.AddWorldTag("Spell.Bolt.Burst");
    const Entity dodger = arena.AddPost({6, 0});
    const Entity bystander = arena.AddPost({6.4f, 3.1f});
    const Entity bolt = arena.Cast("Bolt", hero);
    ForbidCriticals(bolt);
    // One penetration less makes the bolt stop in its first enemy, so the bystander can be hurt by
    // the burst alone.
    Upgrade(bolt, StatType::Spell_PenetrationCount, -1);
    arena.RunUntil(0.25f);
    // Moved in mid-flight: a bolt that kept its course along the x axis would pass below the
    // target.
    PhysicsStatePartExt::SetPosition(dodger, {6, 2});
    arena.RunUntil(0.9f);
    // 14 from the bolt itself and 7 from the burst, which also gives the bystander its 7.
    EXPECT_NEAR(arena.DamageTo(dodger), 14 + 7, 0.01);
    EXPECT_NEAR(arena.DamageTo(bystander), 7, 0.01);
}

TEST_F(ShippedSpell, CleaveSwingsAheadThenBehindAndWaitsForBoth) {
    const Entity ahead = arena.AddPost({2, 0});
    const Entity behind = arena.AddPost({-2, 0});
    const Entity pushed = arena.AddMob({2, 2});
    const Entity afar = arena.AddPost({4, 0});
    arena.Cast("Cleave", hero);
    arena.RunUntil(2.2f);
    EXPECT_THAT(arena.HitsOn(ahead), ElementsAre(IsHit(0.3, 14), IsHit(1.7, 14)));
    // The swing behind comes 0.2 s after the one ahead, and the next pair starts 1.4 s after the
    // first.
    EXPECT_THAT(arena.HitsOn(behind), ElementsAre(IsHit(0.5, 14), IsHit(1.9, 14)));
    EXPECT_THAT(arena.HitsOn(afar), IsEmpty());
    EXPECT_GT(glm::length(ReadPosition(pushed)), 3.4f);

    arena.AddWorldTag("Spell.Cleave.Whirl");
    arena.hits.clear();
    arena.RunUntil(3.6f);
    // With the tag both swings reach behind: the third round starts at 2.8, so the swing at 3.1,
    // which used to go ahead only, hits here as well.
    EXPECT_THAT(arena.HitsOn(behind), ElementsAre(IsHit(3.1, 14), IsHit(3.3, 14)));
}

TEST_F(ShippedSpell, BoomerangCutsOnBothWaysAndTurnsAtItsReach) {
    const Entity near = arena.AddPost({0, 4});
    const Entity beyond = arena.AddPost({0, 8.8f});
    const Entity behind = arena.AddPost({-5, 0});
    arena.Cast("Boomerang", hero);
    arena.RunUntil(1.85f);
    // One hit on the way out and one on the way back; the post at 8.8 is past the turning point.
    EXPECT_THAT(arena.HitsOn(near), ElementsAre(IsHit(0.38, 11), IsHit(1.45, 11)));
    EXPECT_EQ(arena.DamageTo(beyond) + arena.DamageTo(behind), 0);

    arena.AddWorldTag("Spell.Boomerang.Twin");
    arena.AddWorldTag("Spell.Boomerang.Hover");
    const Entity atFarEnd = arena.AddPost({0, 6.5f});
    arena.RunUntil(3.5f);
    EXPECT_GE(arena.DamageTo(behind), 22);
    // Passing out and back would make 2 hits of 11, so 33 shows that the blade goes on cutting
    // while it hovers at its far end.
    EXPECT_GE(arena.DamageTo(atFarEnd), 33);
}

TEST_F(ShippedSpell, BoomerangBreaksShortlyAfterItsLastHit) {
    const Entity target = arena.AddPost({3, 0});
    // Takes away so many penetrations that the first enemy is also the last one.
    Upgrade(arena.Cast("Boomerang", hero), StatType::Spell_PenetrationCount, -7);
    arena.RunUntil(0.5f);
    // The entity is kept, since it is asked for again after the blade should be gone.
    const Entity blade = arena.ShownAs("Boomerang").at(0).context.source;
    EXPECT_TRUE(IsExist(blade));
    arena.RunUntil(0.7f);
    EXPECT_FALSE(IsExist(blade));
    EXPECT_EQ(arena.DamageTo(target), 11);
}

TEST_F(ShippedSpell, MineWaitsForAnEnemyAndThenHitsAllAroundIt) {
    arena.AddWorldTag("Spell.Mines.Fire");
    arena.Cast("Mines", hero);
    arena.RunUntil(1);
    ASSERT_THAT(arena.ShownAs("Mine"), SizeIs(1));
    // Only the range of the mine's distance is known beforehand, so its place is read and the
    // posts are set relative to it. Going outwards keeps them away from the hero.
    const Vec2 mine = ReadPosition(arena.ShownAs("Mine")[0].context.source);
    const Vec2 outwards = glm::normalize(mine);
    EXPECT_THAT(glm::length(mine), AllOf(Ge(1.5f), Le(3.5f)));

    const Entity bystander = arena.AddPost(mine + outwards * 2.4f);
    arena.RunUntil(1.3f);
    // At 2.4 the bystander is too far to set the mine off, though it is near enough to be caught
    // once the victim at 1.2 does.
    EXPECT_THAT(arena.hits, IsEmpty());

    const Entity victim = arena.AddPost(mine + outwards * 1.2f);
    arena.RunUntil(1.7f);
    EXPECT_THAT(arena.HitsOn(bystander), ElementsAre(IsHit(1.4, 22)));
    // The blast gives both 22, and the fire that follows burns the nearer one for a sixth of that.
    EXPECT_THAT(arena.HitsOn(victim), ElementsAre(IsHit(1.4, 22), IsHit(1.45, 22 / 6.)));
    EXPECT_EQ(arena.DamageTo(hero), 0);
}

TEST_F(ShippedSpell, StormStrikesDifferentEnemiesAndALoneOneOnceInEachRound) {
    const std::vector<Entity> posts = Surround(6, 5);
    arena.Cast("Storm", hero);
    arena.RunUntil(2);
    ASSERT_THAT(arena.hits, SizeIs(3));
    std::set<int> struck;
    for (const auto& hit : arena.hits) {
        struck.insert(hit.target.id);
        // Criticals are left to chance here, so a strike may count double.
        EXPECT_THAT(hit.damage, AnyOf(16, 32));
    }
    // Three hits on three different ids: no enemy is struck twice while others are left.
    EXPECT_THAT(struck, SizeIs(3));

    // With a single post left, a round has one strike instead of three, so the two rounds up to 6
    // s make two hits.
    for (size_t i = 1; i < posts.size(); ++i) DestroyStatePartExt::RequestKill(posts[i]);
    arena.hits.clear();
    arena.RunUntil(6);
    EXPECT_THAT(arena.HitsOn(posts[0]), SizeIs(2));
}

TEST_F(ShippedSpell, MeteorLandsWhereItWarnedAndLeavesFire) {
    const Entity dodger = arena.AddPost({5, 0});
    arena.Cast("Meteor", hero);
    arena.RunUntil(0.4f);
    // The warning stands where the enemy was at the time of the cast, and the impact must stay
    // there after it moves.
    EXPECT_THAT(arena.ShownAs("MeteorDelay"), ElementsAre(IsAt(5, 0)));

    PhysicsStatePartExt::SetPosition(dodger, {-5, 0});
    const Entity stayer = arena.AddPost({5, 1});
    const Entity thrown = arena.AddMob({5, -2.2f});
    arena.RunUntil(3.1f);
    EXPECT_THAT(arena.HitsOn(dodger), IsEmpty());
    // The first hit joins the impact of 24 and the first burn of 4; the fire then burns about
    // every half second.
    EXPECT_THAT(arena.HitsOn(stayer), ElementsAre(IsHit(0.75, 24 + 4), IsHit(1.3, 4), IsHit(1.8, 4), IsHit(2.35, 4)));
    // The mob stands straight below the centre, so a push away from it changes y and leaves x
    // alone.
    EXPECT_NEAR(ReadPosition(thrown).x, 5, 0.01);
    EXPECT_LT(ReadPosition(thrown).y, -2.6f);
}

TEST_F(ShippedSpell, OrbitCutsOnceInEachPassFollowsItsCasterAndGrows) {
    const Entity onRing = arena.AddPost({2.3f, 0});
    const Entity outside = arena.AddPost({-4.3f, 0});
    const Entity orbit = arena.Cast("Orbit", hero);
    arena.RunUntil(5);
    // Two blades at 3.6 rad/s pass a point every 0.87 s, for 4 s.
    EXPECT_THAT(arena.HitsOn(onRing),
                ElementsAre(IsHit(0.33, 9), IsHit(1.2, 9), IsHit(2.07, 9), IsHit(2.95, 9), IsHit(3.82, 9)));
    EXPECT_THAT(arena.HitsOn(outside), IsEmpty());
    EXPECT_FALSE(IsExist(arena.ShownAs("OrbitBlade").at(0).context.source));

    Upgrade(orbit, StatType::SpellCast_Count, 1);
    arena.AddWorldTag("Spell.Orbit.Outer");
    arena.shown.clear();
    arena.RunUntil(7);
    EXPECT_GT(arena.DamageTo(outside), 0);
    // One blade more makes three in a ring, and the tag adds a second ring, which reaches the post
    // at 4.3.
    ASSERT_THAT(arena.ShownAs("OrbitBlade"), SizeIs(6));

    PhysicsStatePartExt::SetPosition(hero, {20, 20});
    arena.Step();
    // A single step after the hero's jump the blade must already circle the new place at the inner
    // radius of 2.3.
    EXPECT_NEAR(glm::distance(ReadPosition(arena.ShownAs("OrbitBlade")[0].context.source), Vec2(20, 20)), 2.3, 0.01);
}

TEST_F(ShippedSpell, SeekersHuntStingAndBurst) {
    const Entity prey = arena.AddPost({0, -5});
    arena.Cast("Seeker", hero);
    arena.RunUntil(2.5f);
    const auto hits = arena.HitsOn(prey);
    ASSERT_THAT(hits, SizeIs(Ge(3)));
    // A sting does 5, or 10 when it is critical.
    EXPECT_THAT(hits.front().damage, AnyOf(FloatNear(5, 0.01f), FloatNear(10, 0.01f)));
    // The last hit is the burst, far stronger than a sting.
    EXPECT_THAT(hits.back(), IsHit(2, 30));
}

TEST(ShippedSeeker, TakesNewPreyOnlyByItsTags) {
    const struct {
        const char* tag;
        bool firstDies;
        // Death of the prey and the tag decide together: Relentless moves on once the prey is
        // dead, Fickle even while it lives, and without either tag the seeker stays with its first
        // choice.
        bool movesOn;
    } cases[] = {
        {"Spell", true, false},
        {"Spell.Seeker.Relentless", true, true},
        {"Spell.Seeker.Relentless", false, false},
        {"Spell.Seeker.Fickle", false, true},
    };
    for (const auto& c : cases) {
        // A new arena for each case, so that neither tags nor time carry over.
        SpellArena arena;
        arena.AddWorldTag(c.tag);
        const Entity first = arena.AddPost({7, 0});
        arena.Cast("Seeker", arena.AddHero());
        arena.RunUntil(0.35f);
        // Nearer to the hero than the first one, so it is added after the seeker has made its
        // choice.
        const Entity second = arena.AddPost({-3, 0});
        if (c.firstDies) DestroyStatePartExt::RequestKill(first);
        arena.RunUntil(2.5f);
        // Above 15 there is more than a few stray stings of 5.
        EXPECT_EQ(arena.DamageTo(second) > 15, c.movesOn) << c.tag << " " << c.firstDies;
    }
}

TEST_F(ShippedSpell, BeamGoesThroughAllUpToTheFarthestEnemy) {
    const Entity farthest = arena.AddPost({0, 8});
    const Entity between = arena.AddPost({0.3f, 3});
    const Entity aside = arena.AddPost({2, 1});
    const Entity behind = arena.AddPost({0, -2});
    arena.Cast("Beam", hero);
    arena.RunUntil(1.5f);
    // The beam is aimed at the post 8 away although two others are much closer, and what stands on
    // the line up to there takes the same damage.
    EXPECT_THAT(arena.HitsOn(farthest), ElementsAre(IsHit(0.2, 20)));
    EXPECT_THAT(arena.HitsOn(between), ElementsAre(IsHit(0.2, 20)));
    EXPECT_EQ(arena.DamageTo(aside) + arena.DamageTo(behind), 0);
}

TEST_F(ShippedSpell, BeamWakeTrailsBehindAMovingCaster) {
    arena.AddWorldTag("Spell.Beam.Wake");
    arena.AddPost({8, 3});
    const Entity pursuer = arena.AddPost({0, -2});
    const Entity ahead = arena.AddPost({0, 5});
    arena.Cast("Beam", hero);
    // Stepped by hand, because the hero has to move a little before each step for the wake to
    // form.
    while (arena.Time() < 1.5f) {
        PhysicsStatePartExt::GetPosition(hero).y += 0.05f;
        arena.Step();
    }
    EXPECT_THAT(arena.HitsOn(pursuer), AllOf(SizeIs(Ge(3)), Each(Field(&SpellArena::Hit::damage, 5))));
    // The wake lies behind the way the hero walks, not along the beam, so the post ahead is
    // spared.
    EXPECT_THAT(arena.HitsOn(ahead), IsEmpty());
}

TEST_F(ShippedSpell, ClusterShedsEmbersAndBurstsAtItsDistance) {
    const Entity onPath = arena.AddPost({2.2f, 0});
    const Entity atBurst = arena.AddPost({5.5f, 0});
    Upgrade(arena.Cast("Cluster", hero), StatType::SpellCast_CountProbability, 250);
    arena.RunUntil(2);
    EXPECT_THAT(arena.ShownAs("ClusterEmber"), SizeIs(4));
    // The cluster itself does 14 and an ember 7; the first hit here joins the two, and a later
    // ember adds 7 alone.
    EXPECT_THAT(arena.HitsOn(onPath), AllOf(Contains(IsHit(0.35, 14 + 7)), Contains(IsHit(0.5, 7))));
    EXPECT_THAT(arena.HitsOn(atBurst), Contains(IsHit(0.76, 14)).Times(2));
    EXPECT_THAT(arena.ShownAs("ClusterHit"), SizeIs(1));
    // Part of the count is left to chance, hence 8 or 9 fragments.
    EXPECT_THAT(arena.ShownAs("ClusterFragment"), SizeIs(AnyOf(5 + 3, 5 + 4)));

    arena.AddWorldTag("Spell.Cluster.Chain");
    // Cleared so that only what is cast with the tag is counted.
    arena.shown.clear();
    arena.RunUntil(5);
    // Now each fragment bursts like the cluster did: 8 fragments make 9 bursts.
    EXPECT_EQ(arena.ShownAs("ClusterHit").size(), 1 + arena.ShownAs("ClusterFragment").size());
}

TEST_F(ShippedSpell, NovaBurstsTwiceAndThrowsEnemiesBack) {
    const Entity post = arena.AddPost({0, 6});
    const Entity thrown = arena.AddMob({2, 0});
    const Entity outside = arena.AddPost({-7, 0});
    const Entity nova = arena.Cast("Nova", hero);
    arena.RunUntil(1.5f);
    EXPECT_THAT(arena.HitsOn(post), ElementsAre(IsHit(0, 30), IsHit(0.4, 30)));
    // A post at 6 is reached and one at 7 is not.
    EXPECT_THAT(arena.HitsOn(outside), IsEmpty());
    EXPECT_GT(ReadPosition(thrown).x, 4.5f);
    EXPECT_FALSE(IsExist(nova));
}

TEST_F(ShippedSpell, FrenzyHastensHealsPerHitAndIsUndone) {
    const auto read = [&](StatType stat) { return StatEntityExt::ReadStat(hero, stat).GetStatValue(); };
    const std::vector<Entity> posts = Surround(2.5f, 3);
    const Entity shoved = arena.AddMob({-1.2f, 0});
    // Full health would hide the healing, so the hero starts at half.
    StatsContext().Sub(hero, StatType::Health, LimitedStat::CreateValueDiff(500));
    arena.Cast("Frenzy", hero);
    arena.RunUntil(0.2f);
    EXPECT_NEAR(read(StatType::MovementSpeed), 80, 0.01);
    EXPECT_TRUE(Generic::Tagged::Of(hero).HasTag("State.Frenzy"));
    // 500 left, plus 1 for each of the four enemies around that the first swing hits.
    EXPECT_NEAR(read(StatType::Health), 504, 0.01);
    EXPECT_LT(ReadPosition(shoved).x, -1.3f);

    arena.RunUntil(6);
    EXPECT_THAT(arena.HitsOn(posts[0]), SizeIs(15));
    EXPECT_NEAR(read(StatType::MovementSpeed), 50, 0.01);
    EXPECT_FALSE(Generic::Tagged::Of(hero).HasTag("State.Frenzy"));
    // The effect has to take back its changes to the health stat as well, not just the speed and
    // the tag.
    EXPECT_EQ(StatEntityExt::ReadStat(hero, StatType::Health).Stat(), ModifiableValue(SpellArena::HEALTH, 1));
}

TEST_F(ShippedSpell, VolleyReachesAllRoundInFourWaves) {
    const std::vector<Entity> posts = Surround(3, 8);
    arena.Cast("Volley", hero);
    arena.RunUntil(2.5f);
    // Four waves of 16 bolts.
    EXPECT_THAT(arena.ShownAs("VolleyBolt"), SizeIs(4 * 16));
    // Here the product is damage: at least 64 for a post, or 16 per wave on average, so no
    // direction is left out.
    for (const Entity post : posts) EXPECT_GE(arena.DamageTo(post), 4 * 16);
}

TEST_F(ShippedSpell, MendHealsTheSquadUpToItsMaximumAndNoEnemy) {
    const Entity hurt = arena.AddHero({1.5f, 0});
    const Entity enemy = arena.AddPost({-1.5f, 0});
    for (const Entity entity : {hurt, enemy})
        StatsContext().Sub(entity, StatType::Health, LimitedStat::CreateValueDiff(100));
    arena.Cast("Mend", hero);
    arena.RunUntil(2.5f);
    const auto health = [](Entity entity) { return StatEntityExt::ReadStat(entity, StatType::Health).GetStatValue(); };
    // Healing is recorded as negative damage.
    EXPECT_THAT(arena.HitsOn(hurt), ElementsAre(IsHit(0, -10), IsHit(0.6, -10), IsHit(1.2, -10)));
    // Three heals of 10 bring the hurt hero from 900 to 930. The caster gains nothing above its
    // maximum of 1000, and the enemy stays at 900.
    EXPECT_THAT((std::array{health(hero), health(hurt), health(enemy)}), ElementsAre(1000, 930, 900));
}

TEST_F(ShippedSpell, TempestStrikesEveryEnemyBeforeAnyAgain) {
    const std::vector<Entity> posts = Surround(7, 10);
    arena.Cast("Tempest", hero);
    arena.RunUntil(1.55f);
    // The same damage on all ten posts shows that the first ten strikes went to ten different
    // enemies.
    for (const Entity post : posts) EXPECT_EQ(arena.DamageTo(post), 30);
    arena.RunUntil(4);
    // Two full rounds over the ten posts.
    EXPECT_THAT(arena.hits, SizeIs(20));
}

TEST_F(ShippedSpell, BiteHurtsOnlyAtTheMouthAndAddsTheMobsOwnDamage) {
    const Entity second = arena.AddHero({1.2f, 0});
    const Entity biter = arena.AddMob({2.3f, 0}, HALF_TURN);
    Upgrade(biter, StatType::SpellDamage_Clear, 2);
    arena.Cast("mobs/Bite", biter);
    arena.Cast("mobs/Bite", arena.AddMob({-2, 0}));
    arena.RunUntil(1.2f);
    // 4 from the bite and 2 from the mob's own stat.
    EXPECT_THAT(arena.HitsOn(second), ElementsAre(IsHit(0, 6), IsHit(0.8, 6)));
    // Both hits belong to the first biter. The second one stands 2 away from the hero, which is
    // out of its reach.
    EXPECT_THAT(arena.hits, SizeIs(2));
    EXPECT_THAT(arena.ShownAs("BiteHit"), SizeIs(2));
}

TEST_F(ShippedSpell, SpitFliesThroughMobsAndOutlivesTheSpitter) {
    const Entity spitter = arena.AddMob({6, 0});
    // Stands in the middle of the flight path but belongs to the spitter's side, so the spit has
    // to pass it.
    arena.AddPost({3, 0});
    arena.Cast("mobs/Spit", spitter);
    arena.RunUntil(0.6f);
    // The spit is in the air by now and must land without its caster.
    Remove(spitter);
    arena.RunUntil(4);
    EXPECT_THAT(arena.hits, ElementsAre(AllOf(IsHit(1.22, 7), Field(&SpellArena::Hit::target, hero))));
}

TEST_F(ShippedSpell, BarrageIsTwoFansOfWhichTheMiddleGlobHits) {
    arena.Cast("mobs/Barrage", arena.AddMob({0, 7}));
    arena.RunUntil(4);
    EXPECT_THAT(arena.ShownAs("Spit"), SizeIs(10));
    // Five globs to a fan, of which the hero takes one each time.
    EXPECT_THAT(arena.HitsOn(hero), ElementsAre(IsHit(1.35, 9), IsHit(2.05, 9)));
}

TEST_F(ShippedSpell, DashWarnsAndThenRunsDownItsLaneWhereverTheTargetGoes) {
    const Entity inLane = arena.AddHero({2, 0});
    const Entity dasher = arena.AddMob({5, 0}, HALF_TURN);
    // Keeps steering the dasher at the hero, as a chasing mob would, so the test shows that the
    // dash overrules such steering.
    const auto chaseUntil = [&](float time) {
        while (arena.Time() < time) {
            const Vec2 direction = glm::normalize(ReadPosition(hero) - ReadPosition(dasher));
            ServiceLocator<CharactersStatePart>::Require().Steer(dasher, direction, 20, 5, SpellArena::TICK);
            arena.Step();
        }
    };
    arena.Cast("mobs/Dash", dasher);
    chaseUntil(0.1f);
    PhysicsStatePartExt::SetPosition(hero, {3, 4});
    chaseUntil(0.75f);
    EXPECT_THAT(arena.ShownAs("DashDelay"), SizeIs(1));
    // Steered for 0.75 s and still in place: the mob is held while it warns.
    EXPECT_NEAR(ReadPosition(dasher).x, 5, 0.1);

    chaseUntil(1.1f);
    EXPECT_THAT(arena.HitsOn(inLane), ElementsAre(IsHit(1, 14)));
    DestroyStatePartExt::RequestKill(inLane);
    chaseUntil(1.9f);
    // It started at 5 and ended past the hero's old place at the origin with y near 0, so it kept
    // its lane instead of turning to the hero at (3, 4).
    EXPECT_THAT(ReadPosition(dasher).x, AllOf(Gt(-2), Lt(0)));
    EXPECT_NEAR(ReadPosition(dasher).y, 0, 0.1);
}

TEST_F(ShippedSpell, SlamAndSweepHitThoseWhoIgnoreTheWarning) {
    const Entity dodger = arena.AddHero({1.2f, 0});
    arena.Cast("mobs/Slam", arena.AddMob({5, 0}));
    // From the far side, so that it swats the hero further into the slam.
    arena.Cast("mobs/Sweep", arena.AddMob({-3, 0}));
    arena.RunUntil(0.5f);
    EXPECT_THAT(arena.ShownAs("SlamDelay"), ElementsAre(IsAt(1.2, 0)));
    // Leaves the marked place before the slam falls, while the other hero stays within its reach.
    PhysicsStatePartExt::SetPosition(dodger, {1.2f, 6});
    arena.RunUntil(3);
    EXPECT_THAT(arena.HitsOn(dodger), IsEmpty());
    // The sweep with 15 comes first, and the slam with 22 follows.
    EXPECT_THAT(arena.HitsOn(hero), ElementsAre(IsHit(0.9, 15), IsHit(1.3, 22)));
}

TEST_F(ShippedSpell, BroodHatchesThenDiesAtTheSquadAndBurstsAfterwards) {
    const Entity mother = arena.AddPost({10, 0});
    arena.Cast("mobs/Brood", mother);
    arena.RunUntil(4);
    ASSERT_THAT(arena.summons, SizeIs(2));
    // The young appear close around the mother, not near the squad.
    EXPECT_THAT(glm::distance(arena.summons[0], Vec2(10, 0)), AllOf(Ge(1), Le(1.8f)));

    // Close to the squad the mother dies and hatches two more, which makes four.
    PhysicsStatePartExt::SetPosition(mother, {2.4f, 0});
    arena.RunUntil(4.3f);
    EXPECT_FALSE(IsExist(mother));
    EXPECT_THAT(arena.summons, SizeIs(4));
    arena.RunUntil(10);
    // The burst comes after the mother is gone, so it must not need her any more.
    EXPECT_THAT(arena.hits, ElementsAre(IsHit(4.75, 16)));
    EXPECT_THAT(arena.summons, SizeIs(4));
}

TEST_F(ShippedSpell, SwarmCallsARingAndSparesItsOwner) {
    // The distance at which a brood mother dies, so the queen's survival is a real difference
    // between the two.
    const Entity queen = arena.AddPost({2.4f, 0});
    arena.Cast("mobs/Swarm", queen);
    arena.RunUntil(4);
    EXPECT_THAT(arena.summons, SizeIs(6));
    EXPECT_TRUE(IsExist(queen));
}

TEST_F(ShippedSpell, AllVariantsRunTogetherAndLeaveNothingBehindTheirCaster) {
    for (const char* tag : {"Spell.Bolt.Homing", "Spell.Bolt.Burst", "Spell.Boomerang.Twin", "Spell.Mines.Aimed",
                            "Spell.Mines.Fire", "Spell.Storm.Guard", "Spell.Meteor.Shower", "Spell.Meteor.Ward",
                            "Spell.Orbit.Outer", "Spell.Seeker.Fickle", "Spell.Beam.Wake", "Spell.Cluster.Chain"}) {
        arena.AddWorldTag(tag);
    }
    Surround(4, 12);
    // Counted with the hero and the posts in place but before any spell, so that whatever is left
    // over at the end shows.
    const int entitiesBefore = arena.EntityCount();
    for (const Engine::ContentFile& file : Engine::Content::Files("spells")) {
        // Exactly one slash keeps out the mobs' spells, which lie a folder deeper, and the name
        // check keeps out the stat tables beside the spells.
        const bool isPlayerSpell = std::ranges::count(file.key, '/') == 1 && file.key.find("Stat") == std::string::npos;
        if (!isPlayerSpell) continue;
        const auto& spell = Engine::Content::Load<SpellConfig>(file.key);
        EXPECT_TRUE(spell.Icon() && spell.GetLocalizationId().HasTranslation()) << file.key;
        spell.Spawn(hero);
    }
    arena.RunUntil(3.3f);
    // The caster goes while its spells are running, which is when effects could be orphaned.
    Remove(hero);
    arena.RunUntil(10);
    // The hero alone is missing. The posts count too, so they have to survive the spells.
    EXPECT_EQ(arena.EntityCount(), entitiesBefore - 1);
    EXPECT_EQ(ArchetypesStateExt::GetArchetype<Spell>()->Count(), 0);
}

TEST(ShippedStats, AllHaveAnIconAndANameAndBothWindowsShowSome) {
    Engine::RegisterAssetsTypes();
    RegisterStatInfoTypes();
    const auto& info = Engine::Content::Load<StatInfoConfig>("spells/StatInfo");
    const std::vector<StatInfoData> all = info.CollectStats(StatGroupDataCopy<StatType>());
    for (const StatInfoData& row : all) {
        EXPECT_TRUE(row.info->HasInfo() && Engine::Content::Contains(row.info->statIcon)) << EnumName(row.statType);
    }
    for (const char* window : {"spells/CharacterStats", "spells/SpellStats"}) {
        // Filter changes the rows in place, so each window works on its own copy.
        std::vector<StatInfoData> rows = all;
        Engine::Content::Load<StatShowInfoConfig>(window).Filter(rows);
        EXPECT_THAT(rows, Not(IsEmpty())) << window;
    }
}

}  // namespace
}  // namespace GameLogic
