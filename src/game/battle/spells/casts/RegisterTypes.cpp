/*
 * Registers the concrete casts and the cast pattern for reflection, after the spell pattern types.
 */
#include "game/battle/spells/casts/RegisterTypes.h"

#include "game/battle/characters/MobCharacterConfig.h"
#include "game/battle/spells/casts/ComplexSpellCast.h"
#include "game/battle/spells/casts/DamageHitSpellCast.h"
#include "game/battle/spells/casts/SpawnCasts.h"
#include "game/battle/spells/casts/SpellCastPattern.h"
#include "game/battle/spells/patterns/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

void GameLogic::RegisterSpellTypes() {
    RegisterSpellPatternTypes();
    // SpellCast and SeekTargetSpellCast are not in the list: both are abstract, and only the casts
    // built on them can be created.
    TypeModule("Game")
        .Add<SpellCastPattern, ComplexSpellCast, DamageHitSpellCast, SpawnSpellSpellCast, SpawnMobSpellCast>(
            "GameLogic.World.SystemGroups.Spell");
}
