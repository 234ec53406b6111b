/*
 * Runs three steps for mobs: handling those out of bounds, collecting the dead with their rewards,
 * and steering those that have a target. None of the systems keeps state of its own; they reach
 * what they share through the service locator, the stats and the archetypes. Deaths flow from the
 * set of entities with empty health to kill requests, and from there to experience, spell charge
 * and statistics.
 */
#include "game/battle/mobs/MobSystems.h"

#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/mobs/MobGeneratorStatePart.h"
#include "game/battle/physics/PhysicsStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"

using namespace Corvantis;

namespace GameLogic {
namespace {

/// How many mobs ahead the movement asks for a mob's physics record and stats. Both stores hold other entities too,
/// so they lie in other orders than the chasers, and with a large crowd each mob's records would be waited for in turn.
constexpr int AHEAD = 8;

}  // namespace

void MobGeneratorSystem::Update(float) {
    ServiceLocator<MobGeneratorStatePart>::Require().AdvanceTick();
}

void MobCharacterDeathSystem::Update(float) {
    int count = 0;
    float experience = 0;
    float charge = 0;
    for (const Entity entity : Require(StatsContext().GetEmptyEntities(StatType::Health))) {
        const MobCharacterConfigData* config = ArchetypesStateExt::Read<MobCharacter>(entity).config;
        // Empty health alone doesn't make a mob, so entities without a mob config are passed over.
        // One with a destroy request has been dealt with, and counting it again would pay its
        // reward twice.
        if (!config || DestroyStatePartExt::HasDestroyRequest(entity)) continue;
        ++count;
        experience += config->experience;
        charge += config->activeSpellCharge;
        DestroyStatePartExt::RequestKill(entity);
    }

    if (experience > 0) ServiceLocator<PlayerExperienceStatePart>::Require().AddExperience(experience);
    if (charge > 0) ServiceLocator<PlayerStatePart>::Require().squadData.AddActiveSpellCharge(charge);
    if (count > 0) ServiceLocator<GameStatisticsStatePart>::Require().OnEnemiesDefeated(count);
}

void MobMovementSystem::Update(float deltaTime) {
    if (!ServiceLocator<PlayerStatePart>::Require().squadData.HasAliveCharacters()) return;

    CharactersStatePart& characters = ServiceLocator<CharactersStatePart>::Require();
    const PhysicsStatePart& physics = ServiceLocator<PhysicsStatePart>::Require();
    const StatsContext stats;
    const auto& chasers = Require(ArchetypesStateExt::GetArchetype<CharacterTarget>()).Elements();
    for (int index = 0; index < chasers.Count(); ++index) {
        // Unchecked is given only indexes that this condition has shown to be in range. With 20
        // chasers, index 0 prefetches number 8 and index 11 the last, number 19; from 12 on
        // nothing is left to ask for.
        if (index + AHEAD < chasers.Count()) {
            const Entity ahead = chasers.Unchecked(index + AHEAD).entity;
            physics.Prefetch(ahead);
            stats.Prefetch(ahead, StatType::MovementSpeed);
            stats.Prefetch(ahead, StatType::RotationSpeed);
        }
        const auto& [mob, chase] = chasers.Unchecked(index);
        const Vec2 offset = PhysicsStatePartExt::ReadPosition(chase.target) - PhysicsStatePartExt::ReadPosition(mob);
        const float distance = glm::length(offset);
        // A mob exactly on its target gets a zero direction, since dividing by a zero length would
        // give NaN. Otherwise the offset becomes a unit vector: (3, 4) has length 5 and yields
        // (0.6, 0.8).
        characters.Steer(mob, distance > 0 ? offset / distance : Vec2(),
                         stats.Read(mob, StatType::MovementSpeed).GetStatValue(),
                         stats.Read(mob, StatType::RotationSpeed).GetStatValue(), deltaTime);
    }
}

}  // namespace GameLogic
