#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "game/battle/spells/actions/SpellActionHandler.h"

/// The triggers by death, travel and time. A periodic one fires once in an update at most, and reads its period anew
/// in each; its first wait, like the time of a `TimeActionTrigger`, is fixed when it is armed.
namespace GameLogic {

/// Fires in the update after each of the chosen entities is killed, while that one still exists.
/// A cast on the spell's own death must have no delay: the spell is gone one update later.
struct DestroyActionTrigger final : SpellActionTrigger {
    enum class TargetType { Spell, Character, Source };
    REFLECT_NESTED_ENUM(TargetType, Spell, Character, Source)

    Corvantis::EnumMask<TargetType> targetType;

    void ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const override;

    REFLECT(DestroyActionTrigger, (SpellActionTrigger), targetType)
};

/// Once, when the spell has travelled this far.
struct DistanceActionTrigger final : SpellActionTrigger {
    Affect distance = 0;

    void ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const override;

    REFLECT(DistanceActionTrigger, (SpellActionTrigger), distance)
};

/// After `offset` of travel, and then after every `period` of it.
struct PeriodicDistanceActionTrigger final : SpellActionTrigger {
    Affect offset = 0;
    Affect period = 0;

    void ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const override;

    REFLECT(PeriodicDistanceActionTrigger, (SpellActionTrigger), offset, period)
};

/// Once, after this many seconds.
struct TimeActionTrigger final : SpellActionTrigger {
    Affect time = 0;

    void ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const override;

    REFLECT(TimeActionTrigger, (SpellActionTrigger), time)
};

/// After `delay` seconds, and then after every `period`.
struct PeriodicActionTrigger final : SpellActionTrigger {
    Affect delay = 0;
    Affect period = 0;
    /// A period starts only when what the last one started is over.
    bool waitingForActionDuration = false;

    void ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const override;

    REFLECT(PeriodicActionTrigger, (SpellActionTrigger), delay, period, waitingForActionDuration)
};

/// Once, when the spell has lived this share of its lifetime: 1 is its end. A spell that is killed sooner goes without.
struct DurationActionTrigger final : SpellActionTrigger {
    float durationPercent = 0;

    void ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const override;

    REFLECT(DurationActionTrigger, (SpellActionTrigger), durationPercent)
};

}  // namespace GameLogic
