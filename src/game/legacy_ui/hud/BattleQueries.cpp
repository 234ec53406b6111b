/*
 * Looks up the world, the battle settings and the objects' state anew on each call, and keeps
 * nothing in between.
 */
#include "game/legacy_ui/hud/BattleQueries.h"

#include "corvantis/services/ServiceLocator.h"
#include "corvantis/world/ArchetypesState.h"
#include "game/battle/objects/InteractionStateParts.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/world/GameWorld.h"
#include "game/config/levels/InteractionObjectGeneratorConfig.h"

using namespace Corvantis;
using namespace GameLogic;

namespace GameUI::BattleQueries {

Subscription SubscribeStart(const Action& handler) {
    // Covers a battle that is already running; the event below covers later ones. The handler can
    // thus run several times in one subscription and must be able to start over.
    if (const GameWorld* world = GameWorld::Instance(); world && world->IsStarted()) handler();
    return World::OnGameStartEvent().Subscribe(handler);
}

const GameMeta::PlayerCharacterConfig& SquadMember(int squadIndex) {
    return Require(ServiceLocator<SettingsStatePart>::Require().playerSquad[squadIndex].cumulativeUpgrade.config);
}

const InteractionObjectConfig& ConfigOf(Entity object) {
    // Both the spawn data and the config it points to must be set.
    return Require(Require(ArchetypesStateExt::Read<InteractionObjectHandler>(object).spawnData).objectConfig);
}

}  // namespace GameUI::BattleQueries
