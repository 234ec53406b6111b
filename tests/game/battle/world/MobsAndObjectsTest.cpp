/*
 * Checks how mob waves are bought and refunded, what becomes of strays, how interaction objects
 * are attracted, captured, broken and generated, and how ground tiles follow the squad. Group and
 * Thing build JSON fragments that go into an ArrangedLevel, and Play loads the result. The tests
 * then move the squad or let hits land, and often pick run times just before and just after a
 * threshold.
 */
#include "BattleFixture.h"
#include "game/battle/interactions/InteractionObjectGeneratorStatePart.h"
#include "game/battle/location/LocationStatePart.h"
#include "game/battle/objects/InteractionStateParts.h"
#include "game/battle/physics/PhysicsStatePart.h"
#include "game/config/levels/InteractionObjectGeneratorConfig.h"
#include "interop/model/GameModel.h"
#include "runtime/core/Random.h"

using namespace Corvantis;
using namespace GameLogic;
using namespace GameLogic::PhysicsStatePartExt;
using ArchetypesStateExt::GetArchetype;
using ArchetypesStateExt::Has;
using ArchetypesStateExt::Read;
using DestroyStatePartExt::IsAlive;
using testing::ElementsAre;

namespace {

using Waves = BattleFixture;
using Ground = BattleFixture;

// count is the number of Posts, and price is paid for each of them. more is raw JSON put before
// generationItem, so it must bring its own trailing comma. Doubled braces are how fmt writes a
// single one.
std::string Group(int count, int price, const std::string& more = "") {
    return fmt::format(
        R"({{"Weight": 1, {} "generationItem": {{"Elements": [{{"mob": "#Post", "count": {}, "generationPointsPrice": {}}}]}}}})",
        more, count, price);
}

TEST_F(Waves, BuyWhatTheBudgetCoversAndGetThePriceBack) {
    Play(
        {.waves = R"("generatorSettings": {"startGenerationPoints": 10})", .groups = Group(2, 3) + "," + Group(1, 12)});
    RunFor(0.9f);
    EXPECT_EQ(Mobs().MobsCount(), 0);
    RunFor(0.2f);
    // Two Posts at 3 points cost 6 of the 10 and leave 4. The group at 12 is beyond the budget
    // from the start.
    ASSERT_EQ(Mobs().MobsCount(), 2);
    EXPECT_EQ(Mobs().GenerationPoints(), 4);

    const Entity mob = GetArchetype<MobCharacter>()->Elements()[0].entity;
    const Vec2 toSquad = Squad().averagePosition - ReadPosition(mob);
    EXPECT_NEAR(glm::length(toSquad), 55, 5.1);
    EXPECT_GT(glm::dot(ReadRotation(mob).ToDirection(), glm::normalize(toSquad)), 0.999f);

    Hurt(mob);
    Tick(3);
    EXPECT_EQ(Mobs().GenerationPoints(), 7);
    // Clears the remaining mob without a kill. Its 3 points come back as well, so the refund hangs
    // on removal and not on death.
    GetArchetype<MobCharacter>()->ClearFast();
    EXPECT_EQ(Mobs().GenerationPoints(), 10);
}

TEST_F(Waves, FollowTheLevelsEventsAndSpawnGroupsWhole) {
    Play({.waves = R"("generatorSettings": {"startGenerationPoints": 100, "spawnPeriod": 1000}, "events": [
              {"beginTime": 1, "actions": [{"$type": "ChangeSpawnPeriod", "spawnPeriod": 0.1}, {"$type": "SpawnMob", "mob": "#Post"},
                                           {"$type": "ChangeMaxMobsCount", "maxMobsCount": 7}]},
              {"beginTime": 2, "actions": [{"$type": "ChangeWorldTags", "tagsData": {"addTags": ["Level.Wave.Second"]}}]}])",
          // The empty group is always there to be drawn, and must not hang the step.
          .groups =
              Group(0, 1) + "," +
              Group(5, 1, R"("UnlockCondition": {"$type": "TagCheckCondition", "tagsToCheck": ["Level.Wave"]},)")});
    // The spawn period is short by now, but the group of five still waits for its tag, so the
    // event's own mob stands alone.
    RunFor(1.5f);
    EXPECT_EQ(Mobs().MobsCount(), 1);
    RunFor(4);
    // Level.Wave.Second satisfies the check for Level.Wave. With 1 mob, five more make 6, still
    // under the maximum of 7, so another whole group follows and makes 11. Ten bought mobs cost 10
    // points; the one from the event was free, which leaves 90.
    EXPECT_EQ(Mobs().MobsCount(), 11);
    EXPECT_EQ(Mobs().GenerationPoints(), 90);
}

TEST_F(Waves, StraysAreDestroyedShiftedOrTeleported) {
    Play();
    const Vec2 centre = Squad().averagePosition;
    const Entity destroyed = SpawnMob("Post", {90, 0});
    const Entity shifted = SpawnMob("Post", centre + Vec2(0, -90), OutOfBoundsBhv::Shift);
    const Entity teleported = SpawnMob("Post", {-90, 0}, OutOfBoundsBhv::RandomTeleport);
    const Entity near = SpawnMob("Post", {80, 0});
    Tick(2);

    // The limit lies between 80 and 90. The shifted mob keeps its side and lands at 50, the
    // teleported one in the ring where mobs appear.
    EXPECT_FALSE(EntitiesStateExt::IsExist(destroyed));
    EXPECT_LT(glm::distance(ReadPosition(shifted), centre + Vec2(0, -50)), 0.01f);
    EXPECT_NEAR(glm::distance(ReadPosition(teleported), centre), 55, 5.1);
    EXPECT_TRUE(IsAlive(near));
    EXPECT_EQ(Part<GameStatisticsStatePart>().EnemiesDefeatedCount(), 0);
}

TEST_F(Waves, MobsChaseAndArePaidForOnce) {
    Play();
    SetSquadStat(StatType::ExperienceMultiplier, 1);
    const Entity far = SpawnMob("Walker", {20, 0});
    const Entity onTop = SpawnMob("Walker", {});
    SetPosition(onTop, ReadPosition(Read<CharacterTarget>(onTop).target));
    RunFor(1);
    EXPECT_NEAR(ReadPosition(far).x, 18.2f, 0.2f);
    // At zero distance there is no direction to normalise. A NaN or an infinity in either term
    // makes the sum non-finite, so one check covers both.
    EXPECT_TRUE(std::isfinite(ReadPosition(onTop).x + ReadRotation(onTop)));

    Hurt(far);
    Hurt(SpawnMob("Post", {0, 20}));
    Tick(5);
    EXPECT_NEAR(Part<PlayerExperienceStatePart>().CurrentExperience(), 3, 1e-4);
    EXPECT_EQ(Part<GameStatisticsStatePart>().EnemiesDefeatedCount(), 2);
}

struct Objects : BattleFixture {
    static constexpr std::string_view HEALTHY =
        R"("interactionObjectConfig": {"statsData": {"values": {"Health": 10, "ColliderScale": 1}}})";

    /// An asset "Thing" of some kind; its interaction counts as a heal.
    static std::string Thing(std::string_view type, std::string_view fields = "", bool stays = false,
                             std::string_view actions = R"({"$type": "HealPlayerCharacter"})") {
        // The comma appears only when there are fields. fmt writes stays as true or false, which
        // is valid JSON.
        return fmt::format(R"("Thing": {{"$type": "InteractionObjectConfig", "interactionObject": {{"$type": "{}"{}{}}},
                              "interaction": {{"dontDestroyOnInteraction": {}, "interactionActions": [{}]}}}})",
                           type, fields.empty() ? "" : ",", fields, stays, actions);
    }
    static Entity Place(Vec2 position) { return Arranged<InteractionObjectConfig>("Thing").Spawn(position); }
    static float Interactions() { return Part<GameStatisticsStatePart>().PickedUpHealCount(); }
};

TEST_F(Objects, ItemsFlyToWhoeverAttractsThemAndThenToASurvivor) {
    Play({.assets = Thing("InteractionItemData")});
    RunFor(1);
    SetSquadStat(StatType::InteractionMagnet_Range, -5);
    StatsContext().Set(Member(3), StatType::InteractionMagnet_Range, ModifiableValue(10));
    const Entity inRange = Place(ReadPosition(Member(3)) + Vec2(10, 0));
    // Member 3 alone attracts. An offset of (9, 9) is about 12.7 away: outside the range of 10,
    // though inside a square of that size.
    const Entity inCorner = Place(ReadPosition(Member(3)) + Vec2(9, 9));
    Tick();
    EXPECT_EQ(Read<MagnetizeItem>(inRange).target, Member(3));

    Hurt(Member(3));
    RunFor(3);
    EXPECT_EQ(Interactions(), 1);
    EXPECT_FALSE(IsAlive(inRange));
    EXPECT_TRUE(Has<WaitingToMagnetizeItem>(inCorner));
}

TEST_F(Objects, AZoneDrainsWhileLeftAndIsCapturedOnce) {
    Play({.assets = Thing(
              "CapturableInteractionObjectData",
              R"("captureTime": 3, "captureRadius": 3, "captureTimeResetOnLeave": true, "captureResetSpeedCoef": 0.5)",
              true)});
    const Entity zone = Place({});
    RunFor(2);
    MoveSquadTo({10, 0});
    RunFor(2);
    // 2 of 3 seconds are gained, then 2 seconds away at a coefficient of 0.5 take 1 back. Another
    // 1.8 make 2.8, just short of capture.
    EXPECT_NEAR(Read<InteractionCapturable>(zone).GetCaptureProgress(), 1 / 3.f, 0.02f);
    MoveSquadTo({});
    RunFor(1.8f);
    EXPECT_EQ(Interactions(), 0);
    RunFor(1);
    EXPECT_EQ(Interactions(), 1);
}

TEST_F(Objects, ADestructibleIsWornDownAndPaysOncePerBreaking) {
    Play({.assets = Thing("DestructibleInteractionObjectData", HEALTHY, true)});
    SetSquadStat(StatType::Interaction_Damage, 4);
    SetSquadStat(StatType::Interaction_Damage_Radius, 5);
    SetSquadStat(StatType::Interaction_DamageCooldown, 1);
    const Entity near = Place({3, 0});
    const Entity far = Place({8, 0});
    RunFor(1.5f);
    // Hits of 4 land at once and after a second: 10 - 4 - 4 = 2. A third breaks it, and later ones
    // pay nothing.
    EXPECT_EQ(Health(near), 2);
    EXPECT_EQ(Health(far), 10);
    RunFor(2);
    EXPECT_EQ(Interactions(), 1);

    StatsContext().Add(near, StatType::Health, LimitedStat::CreateValueDiff(1));
    RunFor(2);
    EXPECT_EQ(Interactions(), 2);
}

TEST_F(Objects, ABrokenOneRunsItsActionsInOrder) {
    Play({.assets = Thing("DestroyableInteractionObjectData", HEALTHY, true, R"(
        {"$type": "AddExperience", "characterStats": 5}, {"$type": "LevelUp", "levelsToUp": 2},
        {"$type": "HealPlayerCharacter", "healthProgress": 0.25}, {"$type": "ReviveCharacters", "healthPercents": 0.5},
        {"$type": "ChangeWorldTags", "tags": {"addTags": ["A", "B"], "removeTags": ["B"]}},
        {"$type": "PickUpResources", "resource": {"config": "meta/resources/Coins", "count": 7}},
        {"$type": "SpawnInteractive", "objectToSpawnConfig": "#Thing", "spawnPosOffset": [0, 2]}, {"$type": "KillInteraction"})")});
    Hurt(Member(0), MaxHealth(Member(0)) / 2);
    Hurt(Member(1));
    Hurt(Member(3));
    Hurt(Place({20, 0}));
    Tick(4);

    // LevelUp drops the 5 points just added. The heal comes before the revival, so member 1
    // returns with 0.5 and not 0.75, and the single revival goes to the first of the dead.
    EXPECT_EQ(Part<PlayerExperienceStatePart>().CurrentLevel(), 3);
    EXPECT_EQ(Part<PlayerExperienceStatePart>().CurrentExperience(), 0);
    EXPECT_THAT(Squad().GetDeadCharacters(), ElementsAre(false, false, false, true));
    EXPECT_NEAR(Health(Member(0)) / MaxHealth(Member(0)), 0.75f, 1e-4);
    EXPECT_NEAR(Health(Member(1)) / MaxHealth(Member(1)), 0.5f, 1e-4);
    EXPECT_TRUE(Generic::Tagged::Of(Member(2)).HasTag("A"));
    EXPECT_FALSE(Generic::Tagged::Of(Member(2)).HasTag("B"));
    EXPECT_EQ(Model().LocationLevelsGameModel.ActiveLevel->CollectedResources.begin()->second, 7);
    // KillInteraction removes the old object despite dontDestroyOnInteraction, and the new one
    // stands 2 further along y.
    ASSERT_EQ(CountWith<InteractionDestroyable>(), 1);
    EXPECT_EQ(ReadPosition(GetArchetype<InteractionDestroyable>()->Elements()[0].entity), Vec2(20, 2));
}

TEST_F(Objects, TheGeneratorKeepsToItsRulesAndFetchesWhatIsLeftBehind) {
    std::vector<int> spawned(3);
    const auto counting = InteractionObjectGeneratorStatePart::InteractionObjectSpawned().Subscribe([&](Entity object) {
        // spawnData points into the config's array, so the difference is the index of the rule.
        ++spawned[Read<InteractionObjectHandler>(object).spawnData -
                  Part<const InteractionObjectGeneratorConfig>().interactionObjects.data()];
        EXPECT_NEAR(Generic::Float2MathExt::Max(glm::abs(ReadPosition(object) - Squad().averagePosition)), 55, 5.001);
    });
    Play({.level = R"("winTime": 10)",
          .objects = R"({"objectConfig": "#Thing", "endSpawnTime": 99, "spawnPeriod": 0},
                        {"objectConfig": "#Thing", "beginSpawnTime": 3, "endSpawnTime": 99, "objectsPerSpawn": 2},
                        {"objectConfig": "#Thing", "endSpawnTime": 6.5,
                         "spawnCondition": {"$type": "TagCheckCondition", "tagsToCheck": ["Go"]}})",
          .assets = Thing("InteractionItemData")});
    RunFor(4.8f);
    EXPECT_THAT(spawned, ElementsAre(2, 4, 0));
    TagsConfigData::Create({"Go"}).Apply(TagsStatePart::GetWorldTagsEntity());
    RunFor(5);
    EXPECT_THAT(spawned, ElementsAre(5, 6, 2));

    const Entity placedByHand = Place({0, 30});
    MoveSquadTo({500, 0});
    Tick();
    // Compares two flags: the generated objects are near x = 500 by now, while the one placed by
    // hand is still at 0.
    for (const auto& [object, handler] : *GetArchetype<InteractionObjectHandler>())
        EXPECT_EQ(ReadPosition(object).x > 400, object != placedByHand);
}

TEST_F(Ground, FollowsTheSquadAndReusesTilesWithTheirObstacles) {
    engine.WriteContent("arranged/Tile.template.json", R"({"LocationTile": {"tileSize": 5},
        "children": {"Rock": {"position": [2, 0, 2], "CircleGameObstacle": {}}}})");
    Play({.level = R"("location": "#Tiled")",
          .assets = R"("Tiled": {"$type": "LocationConfig", "maxTileLayersFromPlayer": 2, "tiles": ["./Tile"]})"});
    const auto& location = Part<LocationStatePart>();
    // Each tile has one rock. Mobs would count too, so the intruder comes after the last count.
    const auto rocks = [] { return Part<PhysicsStatePart>().DynamicBodiesCount() - Squad().aliveCharacters.Count(); };
    const LocationTile* left = location.TileAt({-1, 0});
    EXPECT_EQ(rocks(), 9);

    MoveSquadTo({-9, 0});
    Tick();
    EXPECT_EQ(location.TileAt({-2, 0}), nullptr) << "cell 0 reaches a whole tile to each side";
    MoveSquadTo({12, 0});
    Tick();
    EXPECT_EQ(location.TileAt({-1, 0}), left);
    EXPECT_EQ(location.TileAt({2, 1})->GetTransform().Position(), Vec3(20, 0, 10));
    // At 12 the squad is in cell 1 and needs cells 0 to 2. Cell -1 is two layers away and stays,
    // so 4 by 3 tiles are active.
    EXPECT_EQ(rocks(), 12);

    MoveSquadTo({1000, 1000});
    Tick();
    EXPECT_EQ(rocks(), 9);
    // Twelve tiles exist and nine are in use: old ones moved, and none was added.
    EXPECT_EQ(Engine::Scenes::FindComponents<LocationTile>(true).size(), 12);
    // The tile spans 10 units at a size of 5, so the rock's offset of 2 doubles and puts it at
    // 1004. The mob starts to its right and is pushed out along x.
    const Entity intruder = SpawnMob("Post", {1004.5f, 1004});
    RunFor(1);
    EXPECT_NEAR(ReadPosition(intruder).x, 1005.5f, 0.1f) << "the rock is scaled with its tile";
}

}  // namespace
