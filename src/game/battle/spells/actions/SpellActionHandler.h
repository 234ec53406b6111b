#pragma once

#include "game/battle/spells/actions/SpellActionPattern.h"

namespace GameLogic {

struct SpellApplyContext;

/// Says when an action runs, by giving its entity the record that one of the action systems watches.
struct SpellActionTrigger {
    virtual ~SpellActionTrigger() = default;

    virtual void ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const = 0;

    REFLECT(SpellActionTrigger, ())
};

/// A trigger with what it sets off.
struct SpellActionHandler {
    SpellActionPatternList patterns;
    std::shared_ptr<const SpellActionTrigger> trigger;

    /// Arms it for one spell. The action lasts until its trigger is spent or the spell is gone.
    void Apply(const SpellApplyContext& spellContext) const;

    void OnAfterDeserialize() const;

    REFLECT(SpellActionHandler, (), patterns, trigger)
};

}  // namespace GameLogic
