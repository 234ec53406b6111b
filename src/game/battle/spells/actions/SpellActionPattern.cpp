/*
 * Puts an optional condition in front of what a spell action does. The forms of Do on a pattern
 * end in the one that takes a context, which alone calls DoInternal.
 */
#include "game/battle/spells/actions/SpellActionPattern.h"

#include <algorithm>

#include "game/battle/tags/TagsStatePart.h"

namespace GameLogic {

using Generic::ConditionContext;

bool SpellActionPattern::CanDo() const {
    return CanDo(TagsStatePart::GetWorldContext());
}

bool SpellActionPattern::CanDo(const ConditionContext& context) const {
    // A pattern without a condition can always be done.
    return !_condition || _condition->IsTrue(context);
}

float SpellActionPattern::Do(Entity spell, float timeDebt) const {
    return Do(spell, timeDebt, TagsStatePart::GetWorldContext());
}

float SpellActionPattern::Do(Entity spell, float timeDebt, const ConditionContext& context) const {
    return CanDo(context) ? DoInternal(spell, timeDebt) : 0;
}

float SpellActionPatternExt::Do(SpellActionPatterns patterns, Entity spell, float timeDebt) {
    // One context, built from the spell, serves the whole list.
    const GameConditionContext context(spell);
    float duration = 0;
    for (const auto& pattern : patterns) {
        // Durations of 2 and 0.5 give 2; an empty list gives 0.
        duration = std::max(duration, Require(pattern, "action pattern").Do(spell, timeDebt, context));
    }
    return duration;
}

}  // namespace GameLogic
