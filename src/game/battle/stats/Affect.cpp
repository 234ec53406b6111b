/*
 * Evaluates expressions with a completeness check, and wraps plain numbers and stat types in
 * nodes.
 */
#include "game/battle/stats/Affect.h"

#include "game/battle/stats/AffectNodes.h"

namespace GameLogic {

bool IAffectConfig::TryCalculateValue(Entity entity, float progress, float& value) const {
    // Starts true, so an expression without stat readers counts as complete.
    bool isComplete = true;
    value = Evaluate({entity, progress, &isComplete});
    return isComplete;
}

Affect::Affect(float constant) : Affect(AffectValue(constant)) {}

Affect::Affect(SpellStatType statType) : Affect(AffectStatReader(statType)) {}

}  // namespace GameLogic
