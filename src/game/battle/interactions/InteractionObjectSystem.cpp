/*
 * Drives interactive objects through their tick: spawn and fetch them, pay out broken ones,
 * advance captures, then strike destructibles near the squad. Distances count from the squad's
 * average position, and each interaction names a random living character as its target. `isBroken`
 * and InteractionIsCaptured remember what has paid out already. Since strikes come last, an object
 * that they break pays out on a later tick at the earliest.
 */
#include "game/battle/interactions/InteractionObjectSystem.h"

#include <algorithm>

#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/hits/HitSystemGroup.h"
#include "game/battle/interactions/InteractionObjectGeneratorStatePart.h"
#include "game/battle/objects/Interaction.h"
#include "game/battle/objects/InteractionObjectData.h"
#include "game/battle/objects/InteractionStateParts.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/squad/PlayerStatePart.h"

using namespace Corvantis;
using namespace Corvantis::ArchetypesStateExt;
using DestroyStatePartExt::HasDestroyOrKillRequest;

namespace GameLogic {

namespace {

float SqrDistanceTo(const SquadData& squad, Entity object) {
    return Generic::Float2MathExt::SqrDistance(squad.averagePosition, PhysicsStatePartExt::ReadPosition(object));
}

void InteractWith(Entity object, const SquadData& squad) {
    Require(Read<InteractionObjectHandler>(object).interaction, "interaction")
        .InteractWith(object, squad.GetRandomAliveCharacter());
}

}  // namespace

void InteractionObjectSystem::Update(float deltaTime) {
    const SquadData& squad = ServiceLocator<PlayerStatePart>::Require().squadData;
    auto& generator = ServiceLocator<InteractionObjectGeneratorStatePart>::Require();
    // Spawning comes before the handlers, so a new zone can already count down on this tick.
    generator.SpawnObjects(squad.averagePosition, deltaTime);
    generator.TryRespawnObjects(squad.averagePosition);

    HandleHealedObjects(squad);
    HandleCapturables(squad, deltaTime);
    HandleDestructibles(squad);
}

void InteractionObjectSystem::HandleHealedObjects(const SquadData& squad) {
    const StatsContext stats;
    // One that outlived its breaking pays again only if it is mended first.
    for (auto& [object, handler] : Require(GetArchetype<InteractionObjectHandler>())) {
        if (handler.isBroken) handler.isBroken = stats.IsEmpty(object, StatType::Health);
    }

    const EntitySet& empty = Require(stats.GetEmptyEntities(StatType::Health));
    // A copy, because an interaction may change who is without health while the loop runs. The
    // member keeps its capacity from tick to tick.
    _withoutHealth.assign(empty.begin(), empty.end());
    for (const Entity object : _withoutHealth) {
        // The set covers whatever has run out of health, so objects that can't be broken are
        // sorted out first.
        const bool isBreakable = Has<InteractionDestroyable>(object) || Has<InteractionDestructible>(object);
        if (!isBreakable || HasDestroyOrKillRequest(object)) continue;
        // The exchange raises the flag before the interaction and yields its old value, so one
        // break pays once however long the object stays empty.
        if (!std::exchange(Get<InteractionObjectHandler>(object).isBroken, true)) InteractWith(object, squad);
    }
}

void InteractionObjectSystem::HandleCapturables(const SquadData& squad, float deltaTime) {
    auto& zones = Require(GetArchetype<InteractionCapturable>());
    // Zones that these ones spawn wait for the next tick.
    for (int i = 0, count = zones.Count(); i < count; ++i) {
        // These references may go stale once an interaction adds zones, so InteractWith comes last
        // and neither is used after it.
        auto& [object, zone] = zones.Elements()[i];
        if (HasDestroyOrKillRequest(object) || Has<InteractionIsCaptured>(object)) continue;

        if (SqrDistanceTo(squad, object) <= zone.captureRadiusSqr) {
            zone.captureTimeLeft -= deltaTime;
            if (zone.captureTimeLeft > 0) continue;
            // Marks the zone as captured, which the check at the top of the loop relies on to skip
            // it from now on.
            Get<InteractionIsCaptured>(object);
            InteractWith(object, squad);
        } else if (zone.data->captureTimeResetOnLeave) {
            const float drained = zone.captureTimeLeft + zone.data->captureResetSpeedCoef * deltaTime;
            // Away from the zone, the time left climbs back to the full capture time and no
            // further: with 3 of 5 left, a coefficient of 2 and a tick of 0.5, it becomes 4, then
            // 5. Zones without the reset keep their progress.
            zone.captureTimeLeft = std::max(std::min(drained, zone.data->captureTime), 0.f);
        }
    }
}

void InteractionObjectSystem::HandleDestructibles(const SquadData& squad) const {
    const float radius = squad.squadStats.Read(StatType::Interaction_Damage_Radius).GetStatValue();
    const float damage = squad.squadStats.Read(StatType::Interaction_Damage).GetStatValue();
    const float cooldown = squad.squadStats.Read(StatType::Interaction_DamageCooldown).GetStatValue();
    for (const auto& element : Require(GetArchetype<InteractionDestructible>())) {
        const Entity object = element.entity;
        // An object that still has Invulnerability is passed over, which spaces out the strikes.
        if (HasDestroyOrKillRequest(object) || Has<Invulnerability>(object) ||
            SqrDistanceTo(squad, object) > radius * radius)
            continue;
        ServiceLocator<HitSystemGroup>::Require().ForceAddSpellHit(
            {.from = squad.GetRandomAliveCharacter(), .to = object, .damage = damage});
        // Given only to objects that were struck, so each one has a cooldown of its own, counted
        // from this tick.
        Get<Invulnerability>(object) = {cooldown, GetWorld().Tick()};
    }
}

}  // namespace GameLogic
