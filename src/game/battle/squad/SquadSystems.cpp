/*
 * Thin update steps that pass the tick on to `PlayerStatePart`, linked through the average
 * position, which one step writes and the camera step reads.
 */
#include "game/battle/squad/SquadSystems.h"

#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/squad/PlayerStatePart.h"

using Corvantis::ServiceLocator;

namespace GameLogic {

void PlayerCharacterUpdateSystem::Update(float) {
    PlayerStatePart& player = ServiceLocator<PlayerStatePart>::Require();
    player.CheckSquadHealth();
    player.UpdateSquadStats();
}

void UpdatePlayerPositionSystem::Update(float) {
    ServiceLocator<PlayerStatePart>::Require().squadData.UpdatePosition();
}

void CameraSystem::Update(float) {
    const PlayerStatePart& player = ServiceLocator<PlayerStatePart>::Require();
    // With nobody alive the average keeps its last value, so the camera stays put.
    PhysicsStatePartExt::SetPosition(player.camera, player.squadData.averagePosition);
}

}  // namespace GameLogic
