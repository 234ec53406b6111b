#pragma once

#include <memory>

#include "game/battle/display/ViewTemplate.h"
#include "game/battle/spells/damage/DamagePattern.h"
#include "game/battle/spells/damage/HitCastPatterns.h"

namespace GameLogic {

struct SpellRepresentation;

/// A spell's body: a view, and a form that hurts what it touches in every update.
/// The form's size is kept as the spell's scale, for the view to follow.
struct SpellRepresentationPattern {
    ViewTemplate view;
    /// Null for a mere view.
    std::shared_ptr<const HitCastPattern> form = std::make_shared<CircleHitCastPattern>();
    bool hasCollisions = true;
    /// The spell is killed `destroyDelay` seconds after its accepted hits reach the count. All that it touches in one
    /// update are hit, even past that count.
    bool destroyOnCollision = false;
    Affect targetHitsCountToDestroySpell = 0;
    Affect destroyDelay = 0;
    /// Without one the body hits nothing.
    std::shared_ptr<const DamagePattern> damagePattern;

    void Apply(Entity spell) const;
    void Update(Entity spell, const SpellRepresentation& representation) const;

    REFLECT(SpellRepresentationPattern, (), view, form, hasCollisions, destroyOnCollision,
            targetHitsCountToDestroySpell, destroyDelay, damagePattern)

private:
    /// Gives the number of accepted hits.
    [[nodiscard]] int HitTouchedTargets(Entity spell) const;
    void EndAfterDelay(Entity spell) const;
};

}  // namespace GameLogic
