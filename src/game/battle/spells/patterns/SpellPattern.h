#pragma once

#include <memory>
#include <vector>

#include "game/battle/spells/actions/SpellActionHandler.h"
#include "game/battle/spells/damage/SpellRepresentationPattern.h"
#include "game/battle/spells/patterns/ISpellPattern.h"
#include "game/battle/spells/patterns/MovementPatterns.h"
#include "game/battle/spells/patterns/RotationPatterns.h"
#include "game/battle/spells/patterns/SpellDuration.h"
#include "generic/conditions/ConditionToValue.h"

namespace GameLogic {

/// One kind of spell: what sets it off, how it moves, how long it lives and what body it has.
///
/// The spell's stats are its own plus its source's, and follow the source's from then on. The conditions here are
/// tested once, as it spawns, on the tags that it inherits from its source: a dead source hands down none.
struct SpellPattern final : ISpellPattern {
    /// All that qualify are armed.
    std::vector<Generic::ConditionToValue<SpellActionHandler>> spellTriggers;
    // Of each of these three, the first that qualifies is used.
    std::vector<Generic::ConditionToValue<std::shared_ptr<const MovementPattern>>> movementPatternSelector;
    std::vector<Generic::ConditionToValue<std::shared_ptr<const RotationPattern>>> rotationPatternSelector;
    std::vector<Generic::ConditionToValue<SpellRepresentationPattern>> spellRepresentationPatterns;
    SpellDuration spellDuration;

    void Apply(const SpellApplyContext& context) const override;

    REFLECT(SpellPattern, (ISpellPattern), spellTriggers, movementPatternSelector, rotationPatternSelector,
            spellDuration, spellRepresentationPatterns)

private:
    void ApplySelectors(const SpellApplyContext& context) const;
};

}  // namespace GameLogic
