/*
 * Sets up a battle with a full squad and a begun run, and gives tests static shortcuts into its
 * state. A test calls Play, places mobs and hits, lets ticks pass and then reads the state back.
 * The shortcuts hold nothing themselves: they look up the current state part on each call, so they
 * also work after a second Start.
 */
#pragma once

#include <gmock/gmock.h>

#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "engine/assets/Content.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/hits/HitSystemGroup.h"
#include "game/battle/mobs/MobGeneratorStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/tags/TagsStatePart.h"
#include "support/battle/ArrangedLevel.h"
#include "support/battle/BattleHarness.h"
#include "support/core/LogCapture.h"

namespace GameLogic {

/// A battle of four characters on an arranged level. Nobody picks an upgrade, so no spell interferes.
struct BattleFixture : testing::Test, BattleHarness {
    LogCapture log;

    BattleFixture() {
        GiveFullSquad();
        BeginRun();
    }
    // Runs after the test body, so an error logged during the test fails it even if its own
    // expectations hold.
    ~BattleFixture() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    /// Runs its first tick too.
    void Play(const ArrangedLevel& level = {}) {
        Start({.levelToLoad = &level.Write(engine)});
        Tick();
    }

    template <class T>
    static const T& Arranged(const std::string& name) {
        return Engine::Content::Load<T>("arranged/Test#" + name);
    }

    static SquadData& Squad() { return Part<PlayerStatePart>().squadData; }
    static Entity Member(int squadIndex) { return Squad().characters[squadIndex]; }
    static MobGeneratorStatePart& Mobs() { return Part<MobGeneratorStatePart>(); }

    static Entity SpawnMob(const std::string& name, Vec2 position, OutOfBoundsBhv bhv = OutOfBoundsBhv::Destroy) {
        return Mobs().SpawnMob(position, 0, Arranged<MobCharacterConfig>(name), 0, bhv);
    }

    // Health is a limited stat: GetStatValue gives the amount left, Stat().Value() its upper
    // limit.
    static float Health(Entity entity) { return StatEntityExt::ReadStat(entity, StatType::Health).GetStatValue(); }
    static float MaxHealth(Entity entity) { return StatEntityExt::ReadStat(entity, StatType::Health).Stat().Value(); }
    static void SetSquadStat(StatType stat, float value) {
        for (const Entity character : Squad().aliveCharacters)
            StatsContext().Set(character, stat, ModifiableValue(value));
        Squad().UpdateStats();
    }

    /// Lands in the next tick.
    static void Hurt(Entity target, float damage = 1e6f, Entity from = {}) {
        // A forced hit also reaches an invulnerable target. The default damage is meant to kill.
        Part<HitSystemGroup>().ForceAddSpellHit({.from = from, .to = target, .damage = damage});
    }
    static void HurtWholeSquad() {
        for (const Entity character : Squad().aliveCharacters) Hurt(character);
    }

    static void MoveSquadTo(Vec2 centre) {
        for (const Entity character : Squad().aliveCharacters)
            PhysicsStatePartExt::GetPosition(character) += centre - Squad().averagePosition;
        // Refreshed after the loop and not inside it, so the members shift by one and the same
        // amount and keep their formation.
        Squad().UpdatePosition();
    }

    template <class TComponent>
    static int CountWith() {
        return Corvantis::ArchetypesStateExt::GetArchetype<TComponent>()->Count();
    }
};

}  // namespace GameLogic
