/*
 * Adds the concrete seek position patterns to the Game type module, after the battle physics
 * types. The bases that leave CreateTransform undefined are not listed.
 */
#include "game/battle/spells/targeting/RegisterTypes.h"

#include "game/battle/physics/RegisterTypes.h"
#include "game/battle/spells/targeting/PointSeekPositionPatterns.h"
#include "game/battle/spells/targeting/RadialSeekPositionPatterns.h"
#include "runtime/reflection/TypeOf.h"

void GameLogic::RegisterSpellTargetingTypes() {
    RegisterBattlePhysicsTypes();
    TypeModule("Game")
        .Add<ForwardDirectionSeekPositionPattern, RandomPointSeekPositionPattern, TargetPointSeekPositionPattern,
             DirectionSeekPositionPattern, TargetDirectionSeekPositionPattern>("GameLogic.World.SystemGroups.Spell");
}
