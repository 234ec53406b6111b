/*
 * Registers the concrete hit shapes and spell bodies for reflection, after the spell action types.
 * The abstract HitPattern and HitCastPattern are not in the list.
 */
#include "game/battle/spells/damage/RegisterTypes.h"

#include "game/battle/spells/actions/RegisterTypes.h"
#include "game/battle/spells/damage/HitCastPatterns.h"
#include "game/battle/spells/damage/HitPatterns.h"
#include "runtime/reflection/TypeOf.h"

void GameLogic::RegisterSpellDamageTypes() {
    RegisterSpellActionTypes();
    TypeModule("Game")
        .Add<EmptyHitPattern, CircleHitPattern, SectorHitPattern, BoxHitPattern, CircleHitCastPattern,
             BoxHitCastPattern>("GameLogic.World.SystemGroups.Spell");
}
