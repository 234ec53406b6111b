/*
 * Arms an action entity with the component or kill callback that will later fire it. Each time,
 * distance or duration trigger overwrites one component, so arming the same kind twice on an
 * entity starts it over. Affects are either calculated here for the spell or stored by address for
 * later reading.
 */
#include "game/battle/spells/actions/ActionTriggers.h"

#include "corvantis/world/ArchetypesState.h"
#include "game/battle/spells/state/SpellApplyContext.h"
#include "game/battle/spells/state/SpellStateParts.h"

namespace GameLogic {

using Corvantis::ArchetypesStateExt::Get;

namespace {

/// The progress that leaves only the first wait to go.
float StartingProgress(const Affect& period, const Affect& firstWait, Entity spell) {
    const float fullPeriod = period.CalculateValue(spell);
    // Progress counts up to the period. A period of 5 and a first wait of 2 start at 3, leaving 2;
    // a wait of 8 starts at -3, so a first wait longer than the period works too.
    return fullPeriod - firstWait.CalculateValue(spell);
}

}  // namespace

void DestroyActionTrigger::ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const {
    using SpellActionStatePartExt::SetSpellActionKillCallback;
    // The three tests are independent, so one action can be tied to several entities.
    if (targetType.Has(TargetType::Source)) SetSpellActionKillCallback(actionEntity, spellContext.source);
    if (targetType.Has(TargetType::Character)) SetSpellActionKillCallback(actionEntity, spellContext.character);
    if (targetType.Has(TargetType::Spell)) SetSpellActionKillCallback(actionEntity, spellContext.spell);
}

void DistanceActionTrigger::ApplyTrigger(Entity actionEntity, const SpellApplyContext&) const {
    // Points into this trigger, which must therefore outlive the component.
    Get<SpellActionDistance>(actionEntity) = {.distanceAffect = &distance};
}

void PeriodicDistanceActionTrigger::ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const {
    Get<SpellPeriodicDistance>(actionEntity) = {.periodAffect = &period,
                                                .periodProgress = StartingProgress(period, offset, spellContext.spell)};
}

void TimeActionTrigger::ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const {
    // Stored as a plain number, so later changes to the spell do not move the moment.
    Get<SpellActionTime>(actionEntity) = {.time = time.CalculateValue(spellContext.spell)};
}

void PeriodicActionTrigger::ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const {
    // The starting progress is calculated once, but the period itself is kept by address, so this
    // trigger must outlive the component.
    Get<SpellActionPeriod>(actionEntity) = {.periodProgress = StartingProgress(period, delay, spellContext.spell),
                                            .periodAffect = &period,
                                            .waitingForActionDuration = waitingForActionDuration};
}

void DurationActionTrigger::ApplyTrigger(Entity actionEntity, const SpellApplyContext&) const {
    Get<SpellActionDuration>(actionEntity) = {durationPercent};
}

}  // namespace GameLogic
