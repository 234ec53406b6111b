/*
 * Makes hits out of touches, and turns queued hits into lost health and knock-back.
 * Invulnerability is both the result of a touch and what keeps the next one from counting, until
 * its time has run down. `HitSystem` first clears the damage records of the previous tick and then
 * fills them anew, so whoever reads them later sees one tick's hits.
 */
#include "game/battle/hits/HitSystems.h"

#include "corvantis/world/EntitiesState.h"
#include "game/battle/characters/ISquad.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/hits/HitSystemGroup.h"
#include "game/battle/physics/PhysicsEvents.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/stats/StatsContext.h"

using namespace Corvantis;
using namespace Corvantis::ArchetypesStateExt;

namespace GameLogic {

namespace {

void DealDamage(const StatsContext& stats, const HitData& hit, float damage) {
    // A hit without damage leaves no record, neither on the target nor on the source, though it
    // may still have pushed.
    if (damage == 0) return;
    stats.Sub(hit.to, StatType::Health, LimitedStat::CreateValueDiff(damage));

    DamageReceived& received = Get<DamageReceived>(hit.to);
    received.lastHit = hit.from;
    received.totalDamage += damage;
    // The source may be gone while its hit was waiting, and then there is nothing to count it on.
    if (EntitiesStateExt::IsExist(hit.from)) ++Get<DamageDealt>(hit.from).count;
}

void Push(const HitData& hit) {
    if (hit.pushForce == 0 || PhysicsStatePartExt::IsKinematic(hit.to)) return;
    const Vec2 away = PhysicsStatePartExt::ReadPosition(hit.to) - hit.forceSourcePosition;
    const float distance = glm::length(away);
    // The push adds to the velocity, so several hits add up. From a source at (0, 0), a force of
    // 10 on a target at (3, 4) adds (6, 8). At distance zero there is no direction to take, and
    // dividing would give NaN, so it goes along x.
    PhysicsStatePartExt::GetVelocity(hit.to).linear += (distance > 0 ? away / distance : Vec2(1, 0)) * hit.pushForce;
}

}  // namespace

void InvulnerabilitySystem::Update(float deltaTime) {
    auto& store = Require(GetArchetype<Invulnerability>());
    const uint32_t tick = GetWorld().Tick();
    for (int i = 0; i < store.Count();) {
        auto& [entity, invulnerability] = store.Elements()[i];
        const bool isFresh = invulnerability.tick == tick;
        if (!isFresh) invulnerability.duration -= deltaTime;
        if (isFresh || invulnerability.duration > 0) {
            ++i;
        } else {
            // The index stays, as the last element moves into the gap and has yet to be looked at.
            store.RemoveSwapBackElement(entity);
        }
    }
}

void PlayerCharacterCollisionSystem::Update(float) {
    for (const Entity character : ServiceLocator<ISquad>::Require().AliveCharacters()) {
        const auto& touching = Read<CollisionPhysicsEvent>(character).collisionEntities;
        if (touching.Count() == 0 || Has<Invulnerability>(character)) continue;

        // However many touch the character, only the first makes a hit. Its damage stays at zero
        // here, since `HitSystem` takes it from the source's `CollisionDamage`.
        ServiceLocator<HitSystemGroup>::Require().ForceAddCollisionHit({.from = touching[0], .to = character});
        // Set after the hit is queued, and `HitSystem` does not look at it, so this touch still
        // hurts.
        Get<Invulnerability>(character) = {StatEntityExt::ReadStat(character, StatType::DamagePauseTime).GetStatValue(),
                                           GetWorld().Tick()};
    }
}

void HitSystem::Update(float deltaTime) {
    HitSystemGroup& queue = ServiceLocator<HitSystemGroup>::Require();
    const StatsContext stats;
    Require(GetArchetype<DamageReceived>()).ClearFast();
    Require(GetArchetype<DamageDealt>()).ClearFast();

    for (const HitData& hit : queue._collisionHits) {
        // A target can be destroyed between the queuing of a hit and this point; its hits are
        // dropped.
        if (!EntitiesStateExt::IsExist(hit.to)) continue;
        DealDamage(stats, hit,
                   stats.Read(hit.from, StatType::CollisionDamage).Stat().ChangeBaseValue(hit.damage).Value());
    }
    for (const HitData& hit : queue._hits) {
        if (!EntitiesStateExt::IsExist(hit.to)) continue;
        Push(hit);
        DealDamage(stats, hit, hit.damage);
    }

    // Blocks made in this tick are counted down here as well, which is why their `frames` include
    // it.
    queue.RunDownBlocks(deltaTime);
    queue._collisionHits.clear();
    queue._hits.clear();
    ServiceLocator<ISquad>::Require().OnDamageReceived();
}

}  // namespace GameLogic
