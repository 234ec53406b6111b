/*
 * Sets up a small entity world in which bodies move and collide. The constructor starts the world
 * and the destructor ends it; between them Spawn makes bodies from stats, group and form, and Run
 * steps time by hand.
 */
#include "support/physics/Arena.h"

#include "corvantis/world/DestroyStatePart.h"
#include "game/battle/physics/ColliderExt.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/physics/PhysicsGroups.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/stats/StatGroupData.h"

namespace GameLogic {

Arena::Arena() {
    SetEntitiesCapacity(16);
    // Virtual calls made from here reach the overrides below, which they would not from the base's
    // constructor.
    Initialize();
}

Arena::~Arena() {
    DeInitialize();
}

Entity Arena::Spawn(Vec2 position, GameGroupType group, const IColliderForm* form) {
    using enum NeutralStatType;
    const StatGroupCutData<NeutralStatType> stats{
        {AngularDamping, {DAMPING}}, {LinearDamping, {DAMPING}}, {Mass, {1}}, {ColliderScale, {1}}};

    const Entity entity = Entity::Create();
    GenericStatePartExt::GetGameGroup(entity).gameGroup = group;
    StatGroupDataExt::AddOrCreate(stats, entity);
    // The filter comes from the same group that the entity was given above, so the two agree.
    // Without a form the arena's own circle serves.
    ColliderExt::ApplyDynamicCollider(entity, form ? *form : _circle, {GameGroupExt::GetCollisionFilter(group)});
    PhysicsStatePartExt::SetPosition(entity, position);
    return entity;
}

void Arena::Run(int ticks, float deltaTime) {
    // With the default step, 30 ticks make 30 * 0.033 = 0.99 s; zero ticks do nothing.
    for (int i = 0; i < ticks; ++i) Update(deltaTime);
}

void Arena::AddStateParts() {
    EntityWorld::AddStateParts();
    AddStatePart<Corvantis::DestroyStatePart>();
    AddStatePart<GenericStatePart>();
    AddStatePart<StatStatePart>();
    AddStatePart<PhysicsStatePartGroup>();
}

void Arena::AddSystems() {
    AddSystemGroup<PhysicsSystemGroup>();
}

}  // namespace GameLogic
