/*
 * Registers the concrete spell action patterns and triggers for reflection, along with the
 * condition and character types.
 */
#include "game/battle/spells/actions/RegisterTypes.h"

#include "game/battle/characters/RegisterTypes.h"
#include "game/battle/spells/actions/ActionTriggers.h"
#include "game/battle/spells/actions/BasicActionPatterns.h"
#include "game/battle/spells/actions/ObserveDistanceActionTrigger.h"
#include "generic/conditions/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

void GameLogic::RegisterSpellActionTypes() {
    // Action patterns have a condition among their reflected fields, so the condition types are
    // registered here too.
    Generic::RegisterConditionsTypes();
    RegisterCharacterTypes();
    // The list is kept by hand: a new pattern or trigger has to be added to it.
    TypeModule("Game")
        .Add<ChangeCharacterOwnerStatsPattern, ChangeTagsPattern, ComplexSpellActionPattern, DestroyOwnerPattern,
             DestroySpellPattern, DestroyActionTrigger, DistanceActionTrigger, PeriodicDistanceActionTrigger,
             TimeActionTrigger, PeriodicActionTrigger, DurationActionTrigger, ObserveDistanceActionTrigger>(
            "GameLogic.World.SystemGroups.Spell");
}
