/*
 * Fills five stages of the battle tick with their systems. The order of the lines gives the order
 * within a stage, while `GameWorld::AddSystems` decides where each stage stands among the others.
 */
#include "game/battle/world/SystemGroups.h"

#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/interactions/InteractionItemSystem.h"
#include "game/battle/interactions/InteractionObjectSystem.h"
#include "game/battle/location/LocationStatePart.h"
#include "game/battle/mobs/MobSystems.h"
#include "game/battle/squad/PlayerInputSystem.h"
#include "game/battle/squad/SquadSystems.h"
#include "game/battle/time/TimeStatePart.h"

namespace GameLogic {

void GeneralSystemGroup::Initialize() {
    AddSystem<TimeSystem>();
    AddSystem<LocationSystem>();
}

void CharacterSystemGroup::Initialize() {
    AddSystem<PlayerCharacterUpdateSystem>();
    AddSystem<PlayerInputSystem>();
    AddSystem<MobGeneratorSystem>();
    AddSystem<MobCharacterDeathSystem>();
    AddSystem<MobMovementSystem>();
    // Last in its stage, after player input and mob movement; the physics group comes next.
    AddSystem<OverrideSpeedSystem>();
}

// A stage for a single system, because it belongs after the physics group, while the other
// character systems come before it.
void LateCharacterSystemGroup::Initialize() {
    AddSystem<UpdatePlayerPositionSystem>();
}

void InteractiveSystemGroup::Initialize() {
    AddSystem<InteractionItemSystem>();
    AddSystem<InteractionObjectSystem>();
}

void CameraSystemGroup::Initialize() {
    AddSystem<CameraSystem>();
}

}  // namespace GameLogic
