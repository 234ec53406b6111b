/*
 * Exercises the spell systems from the outside: small JSON builders put a spell pattern together,
 * an arena casts it and steps time, and the assertions read back what was shown, hit or left
 * behind. The builders nest, a cast inside a pattern inside a trigger, and end as the bare members
 * of one spell. Strikes carry a view name, so the recorded views serve as a log of which cast
 * happened, where and in which order. Table-driven tests build a new arena for each case, while
 * the others share the fixture's arena and hero within one test. Several tests force entity ids to
 * be reused, to prove that nothing follows an id to its next owner.
 */
#include <fmt/format.h>

#include "SpellTest.h"
#include "corvantis/world/ArchetypesState.h"
#include "engine/assets/Content.h"
#include "game/battle/characters/Character.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/spells/state/SpellActionComponents.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/spells/systems/ForEachElement.h"
#include "generic/tags/Tagged.h"

namespace GameLogic {
namespace {

using namespace Corvantis;
using namespace testing;
using DestroyStatePartExt::RequestKill;
using EntitiesStateExt::IsExist;
using PhysicsStatePartExt::ReadPosition;
using PhysicsStatePartExt::ReadRotation;
using std::string;
using std::string_view;

// The spells here are put together from these pieces of JSON.

constexpr auto ENDLESS = R"("spellDuration": {"infinityDuration": true})";
// Longer than any run in these tests. Unlike an endless spell, which goes when its source dies, a
// spell with a finite duration stays on, and the tests with dead casters rely on that.
constexpr auto OUTLASTING = R"("spellDuration": {"duration": 100})";
constexpr auto AT_ONCE = R"({"$type": "TimeActionTrigger"})";
constexpr auto AT_SPELL = R"({"$type": "ForwardDirectionSeekPositionPattern", "positionRootPoint": "Source"})";

/// A harmless strike that shows the view `name`, which tells a test when and where it was cast.
string Mark(string_view name, string_view seek = AT_SPELL, string_view members = R"("castCount": 1)") {
    // Doubled braces come out as single ones in the JSON. Both `seek` and `members` are inserted
    // as raw JSON, so `members` needs no comma at either end.
    return fmt::format(R"({{"$type": "DamageHitSpellCast", "seekPatterns": [{}], {},
                           "hitPattern": {{"$type": "CircleHitPattern", "oneShotView": "{}"}}}})",
                       seek, members, name);
}

// `timing` is a raw list of members, not an object, and must not be empty, or two commas would
// meet in the JSON.
string Casting(string_view cast, string_view timing = R"("actionCount": 1)") {
    return fmt::format(R"({{"$type": "SpellCastPattern", {}, "casts": [{}]}})", timing, cast);
}

// Returns members without enclosing braces, so that more members can be joined on and a nested
// spell can wrap them itself. The default keeps the spell alive for the whole test.
string On(string_view trigger, string_view patterns, string_view members = ENDLESS) {
    return fmt::format(R"("spellTriggers": [{{"trigger": {}, "patterns": [{}]}}], {})", trigger, patterns, members);
}

// `mask` must already be JSON, either a quoted name or an array of names, as no quotes are added
// here.
string OnDeathOf(string_view mask) {
    return fmt::format(R"({{"$type": "DestroyActionTrigger", "targetType": {}}})", mask);
}

// Each pair is how many turns a container gets and the cast it makes. An empty list is valid and
// gives an empty array.
string Turns(string_view order, std::initializer_list<std::pair<int, string>> containers) {
    string list;
    for (const auto& [count, cast] : containers) {
        // The comma goes in front of every entry but the first, so none is left trailing.
        list += fmt::format(R"({}{{"count": {}, "cast": {}}})", list.empty() ? "" : ",", count, cast);
    }
    return fmt::format(R"({{"$type": "ComplexSpellCast", "castCount": 1, "bhv": "{}", "castsContainers": [{}]}})",
                       order, list);
}

// Spreads the casts 0.1 s apart, so even 12 of them end 1.1 s after the first, well within a run
// of 2 s.
string Moments(int count) {
    return fmt::format(R"("actionCount": {}, "actionDuration": 0.1)", count);
}

// At speed 4 and updates of 0.25 s the spell covers 1 unit per update, which keeps the distance
// cases easy to count.
string Flying(float speed) {
    return fmt::format(R"("movementPatternSelector": [{{"$type": "ForwardMovementPattern", "movementSpeed": {}}}], {})",
                       speed, ENDLESS);
}

// Joins the views in the order they were recorded. It does not clear them, so a caller that wants
// one update's casts must clear `shown` first.
string Names(const SpellArena& arena) {
    string names;
    for (const auto& shown : arena.shown) names += shown.view;
    return names;
}

using SpellMechanics = SpellTest;

// In `expected` each character stands for one update of 0.25 s, `x` if something was cast and a
// dot if not. A time of 0.6 is first reached by the third update, which ends at 0.75, hence
// `..x.....`.
TEST(SpellTriggers, FireInTheUpdatesThatReachTheirMoments) {
    const struct {
        string trigger;
        string members;
        // Appended straight after the action count, so a non-empty value has to start with a
        // comma. With a post-action duration of 0.5 the waiting trigger adds that to its period:
        // it fires at 0.25 and then at 0.25 + 0.5 + 0.5 = 1.25, the first and fifth updates.
        string timing;
        string expected;
    } cases[] = {
        {R"({"$type": "TimeActionTrigger", "time": 0.6})", ENDLESS, "", "..x....."},
        {R"({"$type": "PeriodicActionTrigger", "delay": 0.5, "period": 0.75})", ENDLESS, "", ".x..x..x"},
        // Once in an update at most.
        {R"({"$type": "PeriodicActionTrigger", "period": 0.05})", ENDLESS, "", "xxxxxxxx"},
        {R"({"$type": "PeriodicActionTrigger", "delay": 0.25, "period": 0.5, "waitingForActionDuration": true})",
         ENDLESS, R"(, "postActionDuration": 0.5)", "x...x..."},
        {R"({"$type": "DurationActionTrigger", "durationPercent": 0.5})", R"("spellDuration": {"duration": 1.4})", "",
         "..x....."},
        {R"({"$type": "DurationActionTrigger", "durationPercent": 1})", R"("spellDuration": {"duration": 1.4})", "",
         ".....x.."},
        {OnDeathOf(R"("Spell")"), R"("spellDuration": {"duration": 0.7})", "", "...x...."},
        // It is placed in the first update, so that step counts for nothing.
        {R"({"$type": "DistanceActionTrigger", "distance": 2.5})", Flying(4), "", "...x...."},
        {R"({"$type": "PeriodicDistanceActionTrigger", "offset": 1, "period": 2})", Flying(4), "", "..x.x.x."},
        // Without travel the debt must not become 0 / 0.
        {R"({"$type": "DistanceActionTrigger"})", ENDLESS, "", "x......."},
        {R"({"$type": "PeriodicDistanceActionTrigger", "period": 1})", ENDLESS, "", "x......."},
        {AT_ONCE, ENDLESS, R"(, "actionDelay": 1.1)", "...x...."},
    };
    for (const auto& c : cases) {
        SpellArena arena;
        arena.CastPattern(On(c.trigger, Casting(Mark("x"), R"("actionCount": 1)" + c.timing), c.members),
                          arena.AddHero());
        string fired;
        for (int update = 0; update < 8; ++update) {
            // Cleared before each step, so that the character added below tells of this update
            // alone.
            arena.shown.clear();
            arena.Step(1, 0.25f);
            fired += arena.shown.empty() ? "." : Names(arena);
        }
        EXPECT_EQ(fired, c.expected) << c.trigger;
    }
}

// The moments of `a` fall at 0.3 + 0.5 = 0.8, then 0.99 and 1.18. Updates end at 0.9 and 1.2, so
// the third shows one and the fourth two. Both moments of `b` fit into the first update.
TEST_F(SpellMechanics, SeveralMomentsFallIntoOneLongUpdateAndATinyStepDoesNotOverflow) {
    const string trigger = R"({"$type": "TimeActionTrigger", "time": 0.3})";
    arena.CastPattern(
        On(trigger, Casting(Mark("a"), R"("actionCount": 3, "actionDelay": 0.5, "actionDuration": 0.19)")), hero);
    arena.CastPattern(On(AT_ONCE, Casting(Mark("b"), R"("actionCount": 2, "actionDuration": 1e-30)")), hero);
    // A count below one leaves no whole moment, so `c` must never show up.
    arena.CastPattern(On(AT_ONCE, Casting(Mark("c"), R"("actionCount": 0.9)")), hero);
    arena.CastPattern(On(AT_ONCE, Casting(Mark("d"), R"("actionCount": 1e30)")), hero);
    // `shown` is not cleared between steps, so each string holds all casts so far and not just the
    // new ones.
    for (const char* expected : {"bb", "bb", "bba", "bbaaa", "bbaaa"}) {
        arena.Step(1, 0.3f);
        EXPECT_EQ(Names(arena), expected);
    }
}

// With counts 2, 0 and 1 the order is a, a, c and then again from the start, so the container with
// count 0 is passed over. If all counts are 0, the last container is used, which gives `b`.
TEST(ComplexCasts, TakeTurnsAcrossMoments) {
    const struct {
        string cast;
        int moments;
        // A regular expression that has to match the whole string. For the shuffled order it
        // demands four full rounds, each with all three casts in any order.
        const char* expected;
    } cases[] = {
        {Turns("Order", {{2, Mark("a")}, {0, Mark("b")}, {1, Mark("c")}}), 6, "aacaac"},
        {Turns("Order", {{0, Mark("a")}, {0, Mark("b")}}), 1, "b"},
        {Turns("Order", {}), 2, ""},
        {Turns("Random", {{3, Mark("a")}}), 4, "aaaa"},
        {Turns("ShuffledOrder", {{1, Mark("a")}, {1, Mark("b")}, {1, Mark("c")}}), 12, "(abc|acb|bac|bca|cab|cba){4}"},
        // A nested one keeps its place between moments.
        {Turns("Order", {{1, Turns("Order", {{1, Mark("a")}, {1, Mark("b")}, {1, Mark("c")}})}, {1, Mark("-")}}), 8,
         "a-b-c-a-"},
    };
    for (const auto& c : cases) {
        SpellArena arena;
        arena.CastPattern(On(AT_ONCE, Casting(c.cast, Moments(c.moments))), arena.AddHero());
        // Counted right after the cast, while the action still has an entity of its own. The spell
        // is endless, so once the moments are used up exactly that one entity must be gone.
        const int withoutAction = arena.EntityCount() - 1;
        arena.RunUntil(2);
        EXPECT_THAT(Names(arena), MatchesRegex(c.expected));
        EXPECT_EQ(arena.EntityCount(), withoutAction) << c.expected;
    }
}

// Posts stand on the x axis at distances that differ, so the x of a strike tells which one was
// chosen. Only 2, 4 and 6 turn up in the expected strings: 1 is nearer than the minimum aim
// distance of 1.5, and 8 is too far.
TEST(TargetChoice, FollowsDistanceAndTheRuleAboutRepeats) {
    const struct {
        const char* choice;
        const char* repeats;
        const char* expected;
    } cases[] = {
        {"Nearest", "AllowSame", "22222"},
        {"Farthest", "AllowSame", "66666"},
        {"Nearest", "DisallowSame", "24622"},
        {"Farthest", "AvoidSame", "64222"},
        {"Farthest", "PreferSame", "66666"},
        {"Random", "DisallowSame", "246|264|426|462|624|642"},
        {"Random", "AvoidSame", "(246|264|426|462|624|642).."},
        {"Random", "PreferSame", "22222|44444|66666"},
    };
    for (const auto& c : cases) {
        SpellArena arena;
        const Entity hero = arena.AddHero();
        // Added out of order of distance, so a choice that merely followed the order of creation
        // would not pass for the nearest or farthest.
        for (const float x : {4.f, 1.f, 6.f, 2.f, 8.f}) arena.AddPost({x, 0});
        const string seek =
            fmt::format(R"({{"$type": "TargetPointSeekPositionPattern", "minAimDistance": 1.5, "aimFieldSize": 5,
            "useRandomPositionWithoutTarget": false,
            "findTargetPattern": {{"targetBhv": "{}Target", "targetExceptionBhv": "{}Target"}}}})",
                        c.choice, c.repeats);
        arena.CastPattern(On(AT_ONCE, Casting(Mark("x", seek), Moments(5))), hero);
        // It widens the shared query, in radius and in side, which must not show in the other's choice.
        arena.AddHero({-3, 0});
        const string wider = R"({"$type": "TargetPointSeekPositionPattern", "aimFieldSize": 20,
                                 "findTargetPattern": {"targetMask": ["Enemy", "Ally"]}})";
        arena.CastPattern(On(AT_ONCE, Casting(Mark("wider", wider), Moments(5))), hero);
        arena.RunUntil(1);

        string chosen;
        // Takes only the strikes of the first spell, as the wider one is cast in the same updates.
        // Each position becomes one digit.
        for (const auto& shown : arena.ShownAs("x")) chosen += fmt::format("{:.0f}", shown.context.position.x);
        EXPECT_THAT(chosen, MatchesRegex(c.expected)) << c.choice << " " << c.repeats;
    }
}

TEST_F(SpellMechanics, AnUpdateVisitsTheComponentsThatItStartsWithOverManyPages) {
    // Other holders of this component would be visited too and spoil the comparison at the end.
    ASSERT_EQ(Archetype<SpellActionTime>::Instance()->Count(), 0);
    std::vector<Entity> holders(600);
    for (Entity& holder : holders) ArchetypesStateExt::Get<SpellActionTime>(holder = Entity::Create());

    std::vector<Entity> visited;
    ForEachElement<SpellActionTime>([&](Entity entity, SpellActionTime&) {
        visited.push_back(entity);
        // Adds a component halfway through the loop. The newcomer must not be visited and the 300
        // still to come must not be lost or repeated, so `visited` has to equal `holders` in
        // order.
        if (visited.size() == 300) ArchetypesStateExt::Get<SpellActionTime>(Entity::Create());
    });
    EXPECT_EQ(visited, holders);
}

// A cone of 1 reaches 0.5 to each side, so the post at angle 0.6 is left out although it is
// nearer, and the one at 0.45 is the target. A spread of 1.2 over three casts gives segments of
// 0.4, whose middles are 0.05, 0.45 and 0.85.
TEST_F(SpellMechanics, AFanIsCentredOnTheTargetWithinTheCone) {
    arena.AddPost(Rotation(0.6f).ToDirection() * 3.f);
    arena.AddPost(Rotation(0.45f).ToDirection() * 6.f);
    const string seek =
        R"({"$type": "TargetDirectionSeekPositionPattern", "aimDistance": 9, "coneAngle": 1, "minSpawnDistance": 1,
                            "indentCharacterRadius": true, "spreadBhv": "OrderedSegments", "spreadAngle": 1.2})";
    arena.CastPattern(On(AT_ONCE, Casting(Mark("x", seek, R"("castCount": 3)"))), hero);
    arena.Step();
    ASSERT_THAT(arena.shown, SizeIs(3));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(arena.shown[i].context.rotation, 0.05 + 0.4 * i, 1e-4);
        // The minimum spawn distance of 1 plus 0.5 for the hero's radius.
        EXPECT_NEAR(glm::length(arena.shown[i].context.position), 1.5, 1e-4);
    }
}

// The spread is drawn from a range that has zero inside it, so it can't be treated as a constant.
// All 20 moments of 2 casts fall into one step, which makes 40 strikes.
TEST_F(SpellMechanics, ASpreadThatIsZeroOnlyByChanceIsSafe) {
    arena.AddPost({3, 0});
    const string seek = R"({"$type": "TargetDirectionSeekPositionPattern", "aimDistance": 9, "coneAngle": 1,
                            "spreadAngle": {"$type": "AffectRandomValue", "min": -1, "max": 1}})";
    arena.CastPattern(On(AT_ONCE, Casting(Mark("x", seek, R"("castCount": 2)"), R"("actionCount": 20)")), hero);
    arena.Step();
    EXPECT_THAT(arena.shown, SizeIs(40));
}

TEST_F(SpellMechanics, AnyNumberOfRootsCanAimInOneUpdate) {
    // Angles of whole radians never coincide on the circle, so the 100 casters stand in different
    // places, all 6 away from the hero at the origin.
    for (int i = 0; i < 100; ++i) arena.Cast("mobs/Slam", arena.AddPost(Rotation(float(i)).ToDirection() * 6.f));
    arena.Step();
    EXPECT_THAT(arena.shown, AllOf(SizeIs(100), Each(IsAt(0, 0))));
}

TEST_F(SpellMechanics, AimTurnsAtItsSpeedAndKeepsToWhereADeadTargetWas) {
    const Entity target = arena.AddPost({0, 5});
    const Entity spell =
        arena.CastPattern(string(ENDLESS) + R"(, "rotationPatternSelector": [{"$type": "AimRotationPattern",
        "aimDistance": 9, "rotationSpeed": 1, "findTargetPatterns": [{}]}])",
                          hero);
    arena.Step(3, 0.1f);
    // Three steps of 0.1 turn it by only 0.2, as the first one adds no rotation.
    EXPECT_NEAR(ReadRotation(spell), 0.2, 1e-4);

    Remove(target);
    // Nearer than the old target and on the opposite side, so a spell that aimed anew would turn
    // away. The 20 steps allow 2 radians, more than enough to reach a quarter turn and stop there.
    arena.AddPost({0, -2});
    arena.Step(20, 0.1f);
    EXPECT_NEAR(ReadRotation(spell), 1.5708, 1e-3);
}

TEST_F(SpellMechanics, ASpellStaysWhereItsSpaceWasLastSeen) {
    const Entity spell = arena.CastPattern(OUTLASTING, hero);
    // No step runs between the move and the removal, so the spell has to take the position at the
    // hero's death and not the one from the last update.
    PhysicsStatePartExt::SetPosition(hero, {3, 4});
    Remove(hero);
    // Makes sure that the mob took over the hero's id. A spell that looked up its space by id
    // alone would jump to (-9, -9).
    ASSERT_EQ(arena.AddMob({-9, -9}).id, hero.id);
    arena.Step();
    EXPECT_EQ(ReadPosition(spell), Vec2(3, 4));
}

TEST_F(SpellMechanics, ADeathTriggerFiresOncePerDestroyStepAndNotForAVanishedSpell) {
    const string mark = R"({"$type": "ChangeCharacterOwnerStatsPattern", "changes": {"elements": {"MovementSpeed": 1}}},
                           {"$type": "ChangeTagsPattern", "tags": {"addTags": ["State"]}})";
    const string both = OnDeathOf(R"(["Spell", "Character"])");
    // The endless spell dies together with its character. Both match the mask in the same destroy
    // step, yet `a` may be cast only once.
    const Entity together = arena.AddMob({5, 0});
    arena.CastPattern(On(both, Casting(Mark("a"))), together);
    Remove(together);
    const Entity apart = arena.AddMob({5, 0});
    arena.CastPattern(On(both, Casting(Mark("b")), R"("spellDuration": {"duration": 1})"), apart);
    Remove(apart);
    EXPECT_EQ(Names(arena), "ab");

    // The character is killed in the very step that destroys the spell.
    const Entity late = arena.AddMob({5, 0});
    RequestKill(arena.CastPattern(On(OnDeathOf(R"("Character")"), mark), late));
    arena.Step();
    Remove(late);
    EXPECT_FALSE(Generic::Tagged::Of(hero).HasTag("State"));
}

TEST_F(SpellMechanics, AStaleDeathCallbackDoesNotSetOffTheActionThatGotItsId) {
    const Entity mob = arena.AddMob({5, 0});
    const auto lastAction = [] {
        auto& actions = *ArchetypesStateExt::GetArchetype<SpellActionComponent>();
        // Relies on new components being put at the end of the storage, so the last element is the
        // action created most recently.
        return actions.Elements()[actions.Count() - 1].entity;
    };
    const Entity spell = arena.CastPattern(On(OnDeathOf(R"("Character")"), Casting(Mark("old"))), mob);
    const Entity staleAction = lastAction();
    // The old action watches for the mob's death. Its spell goes first, and the step lets the
    // action go too and frees its id while the mob lives on.
    Remove(spell);
    arena.Step();

    // Ids come back latest first: the spell must get the second, so that its action gets the first.
    const Entity first = Entity::Create();
    const Entity second = Entity::Create();
    EntitiesStateExt::Destroy(first);
    EntitiesStateExt::Destroy(second);
    arena.CastPattern(On(OnDeathOf(R"("Spell")"), Casting(Mark("new"))), hero);
    // Without this reuse of the id the test would pass while proving nothing.
    ASSERT_EQ(lastAction().id, staleAction.id);
    // Only the old action waited for this death. The new one waits for its own spell to end, so
    // nothing may be cast.
    Remove(mob);
    EXPECT_THAT(arena.shown, IsEmpty());
}

TEST_F(SpellMechanics, AWatchEndsWithItsSpell) {
    const string watch =
        R"({"$type": "ObserveDistanceActionTrigger", "rootPoint": "World", "fromObserveRadius": 5, "toObserveRadius": 2})";
    const string addTag = R"({"$type": "ChangeTagsPattern", "tags": {"addTags": ["State"]}})";
    arena.AddPost({1.5f, 0});
    const Entity spell = arena.CastPattern(On(watch, addTag), hero);
    Remove(spell);

    // Another spell of the same side now has its id, and an enemy steps into the ring.
    ASSERT_EQ(arena.CastPattern(ENDLESS, hero).id, spell.id);
    // At distance 4 from the centre this enemy lies between the radii 2 and 5, so a watch left
    // over from the removed spell would tag the hero.
    arena.AddPost({4, 0});
    arena.Step();
    EXPECT_FALSE(Generic::Tagged::Of(hero).HasTag("State"));

    // The counterpart with a living spell: it shows that the same watch does add the tag, so the
    // check above did not hold merely because it can't fire.
    arena.CastPattern(On(watch, addTag), hero);
    arena.Step();
    EXPECT_TRUE(Generic::Tagged::Of(hero).HasTag("State"));
}

TEST_F(SpellMechanics, ADelayedHitOfADeadMobLandsAndWritesNothingUnderItsId) {
    const string buff = R"({"$type": "ChangeCharacterOwnerStatsPattern", "changes": {"elements": {"Mass": 5}}})";
    // Formatted later, once for each child, so it needs `fmt::runtime`, as the format is not a
    // compile-time constant here. The results are passed on as arguments, so their braces are not
    // read as placeholders.
    const string child =
        R"({{"spellPattern": {{"$type": "SpellPattern", {}, "spellRepresentationPatterns": [{{"view": "{}"}}]}}}})";
    // The delay of 0.5 leaves time to remove the mob before the hit lands. The two children differ
    // in lifetime: the finite one outlives the dead source, the endless one does not.
    const string members = fmt::format(R"("castCount": 1, "delay": 0.5, "spawnOnHitCast": [{}, {}])",
                                       fmt::format(fmt::runtime(child), On(AT_ONCE, buff, OUTLASTING), "free"),
                                       fmt::format(fmt::runtime(child), ENDLESS, "bound"));
    const Entity mob = arena.AddMob({5, 0});
    arena.CastPattern(On(AT_ONCE, Casting(Mark("hit", AT_SPELL, members))), mob, R"({"SpellDamage_Clear": 7})");
    Remove(mob);
    arena.Step(2);
    Entity heir;
    while (heir.id != mob.id) heir = Entity::Create();
    // A group that differs from the expected one, so a child that read it through the reused id
    // would give itself away below.
    GenericStatePartExt::GetGameGroup(heir).gameGroup = GameGroupType::Player;

    arena.RunUntil(1);
    EXPECT_THAT(arena.ShownAs("hit"), ElementsAre(IsAt(5, 0)));
    const Entity free = arena.ShownAs("free").at(0).context.source;
    // The value was given to the original cast, so the child must have received it although the
    // caster is dead.
    EXPECT_EQ(StatEntityExt::ReadStat(free, StatType::SpellDamage_Clear).GetStatValue(), 7);
    EXPECT_EQ(GenericStatePartExt::ReadGameGroup(free).gameGroup, GameGroupType::Default);
    EXPECT_FALSE(IsExist(arena.ShownAs("bound").at(0).context.source));
    EXPECT_FALSE(ArchetypesStateExt::Has<Character>(heir));
    EXPECT_FALSE(StatEntityExt::HasStat(heir, StatType::Mass));
}

// The post at 1.2 is within the body's radius, and `destroyOnCollision` is set, yet the spell has
// to survive the touch and record neither a hit nor a view.
TEST_F(SpellMechanics, ABodyWithoutDamageOrViewTouchesHarmlessly) {
    arena.AddPost({1.2f, 0});
    const Entity spell = arena.CastPattern(string(ENDLESS) + R"(, "spellRepresentationPatterns": [
        {"form": {"$type": "CircleHitCastPattern", "radius": "Spell_Scale"}, "destroyOnCollision": true}])",
                                           hero, R"({"Spell_Scale": 2})");
    // The upgrade goes to the hero after the cast, so the scale is checked on a spell that already
    // exists.
    Upgrade(hero, StatType::Spell_Scale, 1);
    arena.Step(3);
    EXPECT_TRUE(IsExist(spell));
    EXPECT_EQ(PhysicsStatePartExt::ReadScale(spell), Vec2(6));
    EXPECT_TRUE(arena.hits.empty() && arena.shown.empty());
}

TEST_F(SpellMechanics, AFastShotDoesNotJumpOverItsTarget) {
    const Entity target = arena.AddPost({7, 0});
    Upgrade(arena.Cast("Bolt", hero), StatType::Spell_MovementSpeed, 0, 20);
    arena.RunUntil(0.5f);
    // Exactly one hit: the shot must neither pass the post between two updates nor strike it
    // twice.
    EXPECT_THAT(arena.HitsOn(target), SizeIs(1));
}

TEST_F(SpellMechanics, OnlyACharactersFirstLivingSpellIsItsDefault) {
    // Each call casts another Nova, so the order of the checks matters. The second finds the first
    // still alive, and the run of 2 s lets both end before the third.
    const auto isDefault = [&] { return ArchetypesStateExt::Read<Spell>(arena.Cast("Nova", hero)).isDefaultSpell; };
    EXPECT_TRUE(isDefault());
    EXPECT_FALSE(isDefault());
    arena.RunUntil(2);
    EXPECT_TRUE(isDefault());
}

// The exception has to come from the cast itself, before any step: for a trigger entry without a
// trigger, for a strike without its members, and for a mask with an unknown name.
TEST_F(SpellMechanics, AnIncompleteSpellIsRefusedAsItLoads) {
    EXPECT_THROW(arena.CastPattern(R"("spellTriggers": [{"patterns": []}])", hero), Engine::ContentException);
    EXPECT_THROW(arena.CastPattern(On(AT_ONCE, Casting(R"({"$type": "DamageHitSpellCast"})")), hero),
                 Engine::ContentException);
    EXPECT_THROW(arena.CastPattern(On(OnDeathOf(R"("Nobody")"), ""), hero), Engine::ContentException);
}

}  // namespace
}  // namespace GameLogic
