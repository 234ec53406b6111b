#include "game/battle/spells/systems/SpellSystemGroup.h"

#include "game/battle/spells/casts/DelayHitCastSystem.h"
#include "game/battle/spells/systems/CastSystems.h"
#include "game/battle/spells/systems/SpellActionSystems.h"
#include "game/battle/spells/systems/SpellMovementSystem.h"
#include "game/battle/spells/targeting/SeekTargetSystem.h"
#include "game/battle/spells/targeting/TargetQuerySystem.h"

namespace GameLogic {

void SpellSystemGroup::Initialize() {
    AddSystem<DelayHitCastSystem>();
    AddSystem<SpellMovementSystem>();

    // The first keeps the triggers from firing for spells that are gone.
    AddSystem<SpellActionSystem>();
    AddSystem<SpellActionDistanceSystem>();
    AddSystem<SpellActionKillCallbackSystem>();
    AddSystem<SpellActionDurationSystem>();
    AddSystem<SpellActionTimeSystem>();
    AddSystem<SpellActionObserveDistanceSystem>();

    AddSystem<CastSystem>();
    AddSystem<SpellRepresentationCastSystem>();

    // Last, so that all who asked for targets above share the queries.
    AddSystem<TargetQuerySystem>();
    AddSystem<SeekTargetSystem>();
}

}  // namespace GameLogic
