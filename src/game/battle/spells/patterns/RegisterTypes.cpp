/*
 * Registers the spell configs and the movement and rotation patterns for reflection, after the
 * drawing, damage and targeting types. The damage call brings in the spell action types as well.
 */
#include "game/battle/spells/patterns/RegisterTypes.h"

#include "engine/render/draw2d/RegisterTypes.h"
#include "engine/render/draw2d/Sprite.h"
#include "game/battle/spells/damage/RegisterTypes.h"
#include "game/battle/spells/patterns/SpellConfig.h"
#include "game/battle/spells/patterns/SpellPatternConfig.h"
#include "game/battle/spells/targeting/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

void GameLogic::RegisterSpellPatternTypes() {
    Engine::RegisterDraw2DTypes();
    RegisterSpellDamageTypes();
    RegisterSpellTargetingTypes();
    // BaseForwardMovementPattern is abstract and is not listed; only the patterns derived from it
    // are.
    TypeModule("Game")
        .Add<SpellConfig, SpellPatternConfig, SpellPatternContainer>("GameLogic.Configs")
        .Add<SpellPattern, NoMovementPattern, ForwardMovementPattern, ForwardMovementPattern_CurvedSpeed,
             AngleRotationPattern, MovementDirectionRotationPattern, AimRotationPattern>(
            "GameLogic.World.SystemGroups.Spell");
}
