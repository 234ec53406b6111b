/*
 * Checks how a squad is set up from the player's selection, how hits and invulnerability work,
 * what death and revival change, and how steering, overrides and experience behave. Tests that
 * alter the selection do so before the battle starts, so that it is built from the new one. Others
 * act on the state parts directly and compare after a set number of ticks. Tables of cases spell
 * out the timing of repeated hits and the angles of a turn.
 */
#include <numbers>

#include "BattleFixture.h"
#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/physics/PhysicsEvents.h"
#include "game/battle/physics/PhysicsJointStatePart.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/squad/PlayerInputSystem.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "game/config/settings/CameraConfig.h"
#include "game/config/settings/PlayerSettingsConfig.h"
#include "interop/model/GameModel.h"

using namespace Corvantis;
using namespace GameLogic;
using namespace GameLogic::PhysicsStatePartExt;
using ArchetypesStateExt::Get;
using ArchetypesStateExt::Has;
using ArchetypesStateExt::Read;
using testing::ElementsAre;

namespace {

constexpr float PI = std::numbers::pi_v<float>;

using Setups = BattleFixture;
using Hits = BattleFixture;
using Squads = BattleFixture;
using Steering = BattleFixture;
using Experience = BattleFixture;

TEST_F(Setups, SkipEmptySlotsAndListOwnSpellsBeforeDecks) {
    // -1 marks an empty slot. Character 2 becomes squad index 0 in slot 1, and character 0 becomes
    // index 1 in slot 3. The decks below are keyed by character, not by slot.
    Model().CharactersGameModel.Selection->SelectedIndexes = {-1, 2, -1, 0};
    Model().SpellsGameModel.CharactersSpellsSelection->GetValue(2).SelectedSpellModelIndexes = {-1, 6};
    Model().SpellsGameModel.CharactersSpellsSelection->GetValue(0).SelectedSpellModelIndexes = {5};
    Model().SpellsGameModel.ProgressLine->Values[6].Level = 1000;
    Model().SpellsGameModel.ProgressLine->Values[5].Level = 0;
    BeginRun(1);
    Start();

    EXPECT_EQ(Part<const LevelConfig>().Name(), "Level2");
    const auto& settings = Part<SettingsStatePart>();
    ASSERT_EQ(settings.playerSquad.Count(), 2);
    EXPECT_EQ(settings.playerSquad[1].slotIndex, 3);
    std::vector<std::pair<int, int>> spellsAndOwners;
    for (const auto& info : settings.allAvailableSpells)
        spellsAndOwners.emplace_back(info.spell->spellIndex, info.squadIndex);
    // Own spells 2 and 0 come first, then 6 and 5 from the decks, in squad order within both
    // halves.
    ASSERT_THAT(spellsAndOwners, ElementsAre(std::pair(2, 0), std::pair(0, 1), std::pair(6, 0), std::pair(5, 1)));
    const auto& overLevelled = settings.allAvailableSpells[2];
    // Level 1000 is cut to the last upgrade, and level 0 is raised to 1.
    EXPECT_EQ(overLevelled.maxCoreLevel, overLevelled.spell->upgradeLine.upgrades.back().maxCoreLevel);
    EXPECT_EQ(settings.allAvailableSpells[3].metaLevel, 1);
}

TEST_F(Setups, AShowcaseHasOneCharacterWhoKnowsOneSpellAndComesToNoHarm) {
    const auto* bolt = Part<const GameMeta::SpellMetaSettingsConfig>().spells[0].config;
    Start({.spellShowCaseContext = SpellShowCaseContext{1, 1, bolt}});
    RunFor(15);

    EXPECT_EQ(Part<const LevelConfig>().Name(), "Showcase");
    EXPECT_EQ(Squad().characters.Count(), 1);
    EXPECT_GT(Part<GameStatisticsStatePart>().EnemiesDefeatedCount(), 0);
    EXPECT_EQ(PlayerExperienceStatePart::LevelUpAmount(), 0);
    EXPECT_TRUE(Squad().IsFullHealth());
}

TEST(CameraSettings, FollowThePlayerLevelAndBlendTheShortWay) {
    CameraConfig config;
    config.cameraSettingsChanges = {{.level = 9}, {.level = 3}};
    // Puts the changes in order of level, so index 0 is the one for level 3 and applies up to
    // level 8.
    config.OnAfterDeserialize();
    EXPECT_EQ(&config.SettingsFor(2, false), &config.defaultCameraSettings);
    EXPECT_EQ(&config.SettingsFor(8, false), &config.cameraSettingsChanges[0].newCameraSettings);
    EXPECT_EQ(&config.SettingsFor(9, true), &config.showCaseCameraSettings);

    // A negated quaternion is the same rotation. Blending must allow for the sign, or the halfway
    // point would not be 30 degrees.
    const CameraSettings target{{0, 10, 0}, -FromEuler({60, 0, 0})};
    EXPECT_NEAR(ToEuler(CameraSettings().Lerp(target, 0.5f).rotation).x, 30, 0.01f);
    EXPECT_EQ(CameraSettings().Lerp(target, 7).offset, target.offset);
}

TEST_F(Hits, HurtAndPushButOnlyForcedOnesPierceInvulnerability) {
    Play();
    const Entity mob = SpawnMob("Post", {10, 0});
    auto& hits = Part<HitSystemGroup>();
    hits.AddSpellHit(IncompleteHitData(Member(0), mob, 3, 4).Complete(mob));
    Tick();
    EXPECT_EQ(Health(mob), 7);
    EXPECT_EQ(ReadVelocity(mob).linear, Vec2(4, 0)) << "a push from the very same place goes along x";
    EXPECT_EQ(Read<DamageReceived>(mob).lastHit, Member(0));
    EXPECT_EQ(Read<DamageDealt>(Member(0)).count, 1);

    // Covers the next tick and runs out in the one after. The two ordinary hits count for nothing,
    // so the 2 of the forced one is the whole damage.
    Get<Invulnerability>(mob).duration = 1.5f * TICK;
    hits.AddSpellHit({.to = mob, .damage = 1});
    EXPECT_FALSE(hits.AddContinuouslySpellHit({.to = mob, .damage = 1}, 0, 1, 0, -1, 0));
    Hurt(mob, 2);
    Tick();
    EXPECT_EQ(Read<DamageReceived>(mob).totalDamage, 2);
    EXPECT_TRUE(Has<Invulnerability>(mob));
    Tick();
    EXPECT_FALSE(Has<Invulnerability>(mob));
    EXPECT_FALSE(Has<DamageReceived>(mob));
}

TEST_F(Hits, ContinuousOnesAreBlockedForTicksOrSeconds) {
    Play();
    // A block counts in ticks or in seconds, and a refused attempt renews it if a renewal is set.
    // With 2.5 ticks, attempts 1 and 2 are refused and attempt 3 lands. With a renewal of 1.5
    // ticks, each refusal carries the block past the next attempt, so none lands again.
    const struct {
        int frames, renewFrames;
        float duration, renewDuration;
        std::string landed;
    } cases[] = {
        {1, 0, -1, 0, "xxxxxx"},
        {2, 0, -1, 0, "x.x.x."},
        {2, 2, -1, 0, "x....."},
        {0, 0, 2.5f * TICK, 0, "x..x.."},
        {0, 0, 2.5f * TICK, 1.5f * TICK, "x....."},
    };
    int hitId = 0;
    for (const auto& c : cases) {
        std::string landed;
        // A new id keeps the block of the previous case out of this one.
        ++hitId;
        for (int i = 0; i < 6; ++i, Tick()) {
            landed +=
                Part<HitSystemGroup>().AddContinuouslySpellHit({.from = Member(0), .to = Member(1)}, hitId, c.frames,
                                                               c.renewFrames, c.duration, c.renewDuration)
                    ? 'x'
                    : '.';
        }
        EXPECT_EQ(landed, c.landed) << "case " << hitId;
    }
}

TEST_F(Hits, ContactHurtsOncePerPauseWhenItIsTurnedOn) {
    Model().CharactersGameModel.Selection->SelectedIndexes = {0, -1, -1, -1};
    Play();
    SetSquadStat(StatType::DamagePauseTime, 1);
    Part<PhysicsEventsLocalStatePart>().sendCollisionEvents = true;
    const Entity mob = SpawnMob("Post", {});
    // Put back each time, since physics pushes overlapping bodies apart. All ten ticks fall within
    // one pause and cost one hit of 3.
    for (int i = 0; i < 10; ++i, Tick()) SetPosition(mob, ReadPosition(Member(0)) + Vec2(0.5f, 0));

    EXPECT_EQ(MaxHealth(Member(0)) - Health(Member(0)), 3);
    EXPECT_EQ(Part<GameStatisticsStatePart>().ReceivedDamage(), 3);
    EXPECT_EQ(Part<GameStatisticsStatePart>().LastHitCharacterId(), "Post");
}

TEST_F(Squads, LoseMembersRetieAndHandMobsNewTargets) {
    Play();
    EXPECT_EQ(CountWith<JointData>(), 4);
    const Entity mob = SpawnMob("Post", {10, 0});
    // Members 0 and 1 both die, so the first living one left is member 2.
    Get<CharacterTarget>(mob).target = Member(1);

    Hurt(Member(0), 1000);
    Hurt(Member(1), 2000);
    Tick(2);
    EXPECT_THAT(Squad().GetDeadCharacters(), ElementsAre(true, true, false, false));
    EXPECT_EQ(Part<GameStatisticsStatePart>().ReceivedDamage(), 3000);
    // Four members have four joints, two need just one.
    EXPECT_EQ(CountWith<JointData>(), 1);
    EXPECT_EQ(Read<CharacterTarget>(mob).target, Member(2));
}

TEST_F(Squads, AreDefeatedOnceEvenByRequestAndComeBackWithTheirCharge) {
    int defeats = 0;
    const auto counting = PlayerStatePart::PlayerDefeated().Subscribe([&] { ++defeats; });
    Play();
    Squad().AddActiveSpellCharge(1e6f);
    const float fullCharge = Squad().playerCharacterDatas[0].playerConfig->activeSpellCastCharge;
    for (const Entity character : Squad().aliveCharacters) DestroyStatePartExt::RequestKill(character);
    Tick(5);
    EXPECT_EQ(defeats, 1);
    EXPECT_EQ(Model().LocationLevelsGameModel.ActiveLevel->Status, Ostrevan::ActiveLevelStatus::PlayerDefeated);
    // With the squad down there is nobody to chase, so the Walker stands still until the revival
    // gives it a target.
    const Entity mob = SpawnMob("Walker", {10, 0});
    Tick(3);
    EXPECT_EQ(ReadPosition(mob), Vec2(10, 0));

    Part<PlayerStatePart>().ReviveSquad();
    Tick();
    EXPECT_FALSE(Part<PlayerStatePart>().IsPlayerDefeated());
    EXPECT_EQ(Squad().aliveCharacters.Count(), 4);
    EXPECT_TRUE(Squad().IsFullHealth());
    EXPECT_TRUE(Has<Invulnerability>(Member(3)));
    EXPECT_EQ(Squad().GetPlayerCharacterData(Member(0)).activeSpellCharge, fullCharge);
    EXPECT_EQ(Read<CharacterTarget>(mob).target, Member(0));
}

TEST_F(Squads, CastActiveSpellsOnlyWhenChargedAndAfterTheDelay) {
    Model().CharactersGameModel.Selection->SelectedIndexes = {0, -1, -1, -1};
    Play();
    const PlayerCharacterData& data = Squad().playerCharacterDatas[0];
    Squad().AddActiveSpellCharge(1e6f);
    // Charged in full, but the delay since the start has not passed.
    EXPECT_FALSE(Squad().TryCastActiveSpells());

    RunFor(data.playerConfig->activeSpellCastDelay);
    engine.KeyDown(Engine::Key::Space);
    Tick(2);
    EXPECT_EQ(data.activeSpellCharge, 0);
    Squad().AddActiveSpellCharge(1e6f);
    // The cast started the delay afresh, so charge alone is not enough.
    EXPECT_FALSE(Squad().IsAnyActiveSpellCastAllowed());
}

TEST_F(Steering, KeysWinOverTheJoystickOnlyWhileHeldAndTheCameraFollows) {
    Play();
    auto& input = Part<PlayerInputSystem>();
    // Length 5 is scaled to 1: (3, 4) / 5 = (0.6, 0.8).
    input.SetMovementInput({3, 4});
    RunFor(2);
    EXPECT_EQ(input.GetMovementInput(), Vec2(0.6f, 0.8f));
    EXPECT_GT(glm::dot(Squad().averagePosition, Vec2(0.6f, 0.8f)), 6);
    EXPECT_EQ(ReadPosition(Part<PlayerStatePart>().camera), Squad().averagePosition);

    engine.KeyDown(Engine::Key::A);
    engine.Run(0.5f);
    Tick();
    EXPECT_EQ(input.GetMovementInput(), Vec2(-1, 0));
    engine.KeyUp(Engine::Key::A);
    engine.Run(1);
    Tick(2);
    // The key replaced the joystick's input, which does not come back on release.
    EXPECT_EQ(input.GetMovementInput(), Vec2());
    EXPECT_EQ(Part<CharactersStatePart>().ReadCharacterMovementSpeed(Member(0)), 0);
    EXPECT_EQ(Part<CharactersStatePart>().ReadCharacterMovementSpeed({60000, 1}), 0);
}

TEST_F(Steering, TurnsTheShortWayAndStopsExactly) {
    Play();
    const Entity mob = SpawnMob("Post", {10, 0});
    // Angles are in radians, and (0, 1) lies at pi / 2. From 135 degrees to -90 the short way is
    // up through 180. A step of 2 exceeds the quarter turn and stops at it, and a zero direction
    // leaves the angle alone.
    const struct {
        float from;
        Vec2 towards;
        float step, to;
    } cases[] = {
        {0, {0, 1}, 0.1f, 0.1f},
        {0, {0, -1}, 0.1f, -0.1f},
        {0.75f * PI, {0, -1}, 1, 0.75f * PI + 1},
        {0, {0, 1}, 2, PI / 2},
        {1, {}, 2, 1},
    };
    for (const auto& c : cases) {
        GetRotation(mob) = c.from;
        Part<CharactersStatePart>().Steer(mob, c.towards, 0, c.step, 1);
        EXPECT_FLOAT_EQ(ReadRotation(mob), c.to) << "from " << c.from;
    }
}

TEST_F(Steering, AnOverrideActsBetweenItsDelayAndItsEnd) {
    Play();
    const Entity mob = SpawnMob("Walker", {30, 0});
    const auto speed = [&] { return Part<CharactersStatePart>().ReadCharacterMovementSpeed(mob); };
    OverrideMovementData dash{{.usePostDuration = true}, true, 100, {}, true};
    const OverrideRotationData locked{{.useDelay = true}, true};
    // Delay, duration and post-duration are 0.5 each. The dash covers the last two, from 0.5 to
    // 1.5 seconds. The lock covers its delay as well, from 0 to 1.5, so the mob cannot turn and
    // dashes the way it faced at its spawn.
    dash.Apply(mob, 0.5f, 0.5f, 0.5f);
    locked.Apply(mob, 0.5f, 1, 0);

    RunFor(0.4f);
    EXPECT_EQ(speed(), 20);
    EXPECT_LT(ReadPosition(mob).x, 30);
    RunFor(0.9f);
    EXPECT_EQ(speed(), 100);
    EXPECT_GT(ReadPosition(mob).x, 34) << "it still faces away from the squad";
    RunFor(0.3f);
    EXPECT_EQ(speed(), 20);
    EXPECT_FALSE(Has<OverrideRotation>(mob));
    EXPECT_EQ(OverrideSpan().Progress(0), 1);
}

TEST_F(Experience, SeveralLevelsComeAsOneEventAndPayTheCharacters) {
    Play();
    auto& experience = Part<PlayerExperienceStatePart>();
    const auto& earned = Model().LocationLevelsGameModel.ActiveLevel->CharactersRewardExperience;
    EXPECT_EQ(PlayerExperienceStatePart::LevelUpAmount(), 1);
    EXPECT_EQ(earned[0], 0);

    std::vector<int> levels;
    const auto following =
        PlayerExperienceStatePart::SubscribePlayerLevelSetEvent([&](int level) { levels.push_back(level); });
    SetSquadStat(StatType::ExperienceMultiplier, 2);
    experience.AddExperience(32.5f);
    // Subscribing reports the current level 1 at once. 32.5 doubled is 65, of which two levels
    // take 50 and leave 15; level 2 is passed without an event.
    EXPECT_THAT(levels, ElementsAre(1, 3));
    EXPECT_NEAR(experience.CurrentExperience(), 15, 1e-3);
    EXPECT_EQ(PlayerExperienceStatePart::LevelUpAmount(), 3);
    EXPECT_THAT(earned, testing::Each(2 * Part<const PlayerSettingsConfig>().characterExperiencePerLevel));

    // Near 4e9 neighbouring floats are 256 apart, so taking off a small price changes nothing and
    // the loop could not end by running out of experience.
    experience.AddExperience(2e9f);
    EXPECT_EQ(experience.CurrentLevel(), 3) << "a sum too large to pay from ends the loop";
}

}  // namespace
