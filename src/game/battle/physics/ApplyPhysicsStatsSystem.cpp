/*
 * Carries changed stats into the physics records, one stat at a time. For each stat, Update takes
 * the set of changed entities, writes the new value for those that still exist and then empties
 * the set, so a change is handled once. LateInitialize has to run before Update, which uses the
 * cached pointer unchecked.
 */
#include "game/battle/physics/ApplyPhysicsStatsSystem.h"

#include "corvantis/world/EntitiesState.h"
#include "game/battle/physics/PhysicsStatePart.h"
#include "game/battle/stats/StatsContext.h"

namespace GameLogic {
namespace {

void ConsumeChanges(PhysicsStatType statType, auto apply) {
    const StatsContext stats;
    EntitySet* changed = stats.GetChangedEntities(statType);
    if (!changed) return;
    for (const Entity entity : *changed) {
        // An entity may have been destroyed after its stat changed.
        if (Corvantis::EntitiesStateExt::IsExist(entity))
            apply(entity, stats.Read(entity, statType).Stat().PositiveValue());
    }
    changed->Clear();
}

void ApplyMass(PhysicsStatePart& records, Entity entity, float value) {
    auto& [body, motion] = records.GetPhysicsData(entity);
    // Mass is derived from the collider, so a body without a valid one has nothing to compute it
    // from. A body that isn't dynamic, or whose mass is kinematic, keeps what it has.
    // ConsumeChanges drops the change all the same.
    if (records.ReadBodyType(entity) != BodyType::Dynamic || !body.collider.IsValid() || motion.mass.IsKinematic())
        return;
    const PhysicsMass mass = PhysicsMass::CreateDynamic(body.collider.MassProperties(), value);
    if (mass.inverseMass != motion.mass.inverseMass) motion.mass = mass;
}

}  // namespace

void ApplyPhysicsStatsSystem::LateInitialize() {
    Corvantis::ServiceLocator<>::Get(_physicsStatePart);
}

void ApplyPhysicsStatsSystem::Update(float) {
    PhysicsStatePart& records = *_physicsStatePart;
    ConsumeChanges(PhysicsStatType::ColliderScale, [&](Entity entity, float value) {
        records.GetPhysicsData(entity, true).physicsBody.scale = Vec2(value);
    });
    ConsumeChanges(PhysicsStatType::Mass, [&](Entity entity, float value) { ApplyMass(records, entity, value); });
    ConsumeChanges(PhysicsStatType::LinearDamping, [&](Entity entity, float value) {
        records.GetPhysicsData(entity).dynamicBodyPart.damping.linear = value;
    });
    ConsumeChanges(PhysicsStatType::AngularDamping, [&](Entity entity, float value) {
        records.GetPhysicsData(entity).dynamicBodyPart.damping.angular = value;
    });
}

}  // namespace GameLogic
