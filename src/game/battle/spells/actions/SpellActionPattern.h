#pragma once

#include "game/battle/spells/state/SpellActionComponents.h"
#include "generic/conditions/BaseCondition.h"

namespace GameLogic {

/// Something that a spell does when a trigger fires or its damage lands.
///
/// Doing it gives a duration: for how many seconds from now that which it started keeps going. Triggers may wait for
/// it. A pattern whose condition fails does nothing and gives 0. The forms without a context test the world's tags.
class SpellActionPattern {
public:
    virtual ~SpellActionPattern() = default;

    [[nodiscard]] bool CanDo() const;
    [[nodiscard]] bool CanDo(const Generic::ConditionContext& context) const;

    /// `timeDebt` is the seconds by which this update overshot the moment.
    float Do(Entity spell, float timeDebt) const;
    float Do(Entity spell, float timeDebt, const Generic::ConditionContext& context) const;

private:
    virtual float DoInternal(Entity spell, float timeDebt) const = 0;

    Generic::Condition _condition;

    REFLECT(SpellActionPattern, (), _condition)
};

using SpellActionPatternList = std::vector<std::shared_ptr<const SpellActionPattern>>;

namespace SpellActionPatternExt {

/// Does them all in order, testing the spell's own tags, and gives the longest duration.
float Do(SpellActionPatterns patterns, Entity spell, float timeDebt);

}  // namespace SpellActionPatternExt
}  // namespace GameLogic
