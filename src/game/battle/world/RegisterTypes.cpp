/*
 * Gathers the type registration of settings, spells, mobs and interactions behind one call, with
 * the game settings first.
 */
#include "game/battle/world/RegisterTypes.h"

#include "game/battle/interactions/RegisterTypes.h"
#include "game/battle/mobs/RegisterTypes.h"
#include "game/battle/spells/casts/RegisterTypes.h"
#include "game/config/settings/RegisterTypes.h"

namespace GameLogic {

void RegisterBattleTypes() {
    RegisterGameSettingsTypes();
    RegisterSpellTypes();
    RegisterMobTypes();
    RegisterInteractionTypes();
}

}  // namespace GameLogic
