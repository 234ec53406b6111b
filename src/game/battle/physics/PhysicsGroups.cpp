/*
 * Puts together the stores and the systems that give a world its physics.
 */
#include "game/battle/physics/PhysicsGroups.h"

#include "game/battle/physics/ApplyPhysicsStatsSystem.h"
#include "game/battle/physics/CollisionEventSystem.h"
#include "game/battle/physics/PhysicsJointStatePart.h"
#include "game/battle/physics/PhysicsLocalStatePart.h"
#include "game/battle/physics/PhysicsStatePart.h"
#include "game/battle/physics/UpdatePhysicsWorldSystem.h"

namespace GameLogic {

void PhysicsStatePartGroup::AddStateParts() {
    AddStatePart<PhysicsStatePart>();
    AddStatePart<PhysicsJointStatePart>();
    AddStatePart<PhysicsEventsStatePart>();
    AddStatePart<PhysicsLocalStatePart>();
    AddStatePart<PhysicsEventsLocalStatePart>();
}

void PhysicsSystemGroup::Initialize() {
    // The order matters: the step leaves its events in `PhysicsEventsLocalStatePart`, and
    // `CollisionEventSystem` has to run after it to see them in the same update.
    AddSystem<ApplyPhysicsStatsSystem>();
    AddSystem<UpdatePhysicsWorldSystem>();
    AddSystem<CollisionEventSystem>();
}

}  // namespace GameLogic
