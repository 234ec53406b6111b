#pragma once

#include "game/battle/characters/SpeedOverrides.h"
#include "game/battle/spells/actions/SpellActionPattern.h"
#include "game/battle/spells/casts/SpellCast.h"
#include "generic/conditions/ConditionToValue.h"

namespace GameLogic {

struct SpellCastHandler;

/// Starts a series of cast moments, which `CastSystem` runs until they are done or the spell is dead.
/// A spell whose character is gone casts nothing.
class SpellCastPattern final : public SpellActionPattern {
public:
    /// All that qualify on the world's tags as the series starts run at each of its moments.
    std::vector<Generic::ConditionToValue<std::shared_ptr<const SpellCast>>> casts;
    /// How many moments, the seconds before the first, and those between two.
    Affect actionCount = 0;
    Affect actionDelay = 0;
    Affect actionDuration = 0;
    /// How long the action still counts as running afterwards.
    Affect postActionDuration = 0;
    /// What it does to the character's speeds meanwhile.
    OverrideMovementData overrideMovementData;
    OverrideRotationData overrideRotationData;

    REFLECT(SpellCastPattern, (SpellActionPattern), casts, actionCount, actionDelay, actionDuration, postActionDuration,
            overrideMovementData, overrideRotationData)

private:
    float DoInternal(Entity spell, float timeDebt) const override;
    void StartSeries(SpellCastHandler handler, Entity character) const;
};

}  // namespace GameLogic
