/*
 * Ties GameUpdate to the world's late update event; an override of OnEnable must call this one.
 */
#include "game/view/panels/GameUpdateHelper.h"

#include "corvantis/world/World.h"

namespace GameLogic {

void GameUpdateHelper::OnEnable() {
    _gameUpdates = Corvantis::World::LateGameUpdateEvent().Subscribe(this, &GameUpdateHelper::GameUpdate);
}

}  // namespace GameLogic
