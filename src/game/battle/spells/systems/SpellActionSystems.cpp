/*
 * Advances the triggers of spell actions by time, distance, share of lifetime, a target in range
 * or a death, and runs an action's patterns when its trigger is reached. Progress is kept in the
 * trigger's component, and the overshoot goes to `Run` as time debt; one-shot triggers use
 * `RunOnce`, which also requests the action's destruction. `SpellActionSystem` has to come first:
 * `UpdateTime` and `UpdatePeriod` read the owner's debt unchecked, and rely on its destroy
 * requests to make `ForEachLastingElement` skip actions without a spell.
 */
#include "game/battle/spells/systems/SpellActionSystems.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/physics/PhysicsLocalStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/spells/actions/ObserveDistanceActionTrigger.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/spells/state/SpellStateParts.h"
#include "game/battle/spells/systems/ForEachElement.h"

namespace GameLogic {

using namespace Corvantis;
using namespace ArchetypesStateExt;
using namespace DestroyStatePartExt;
using EntitiesStateExt::IsExist;

namespace {

Entity SpellOf(Entity action) {
    return Read<SpellActionComponent>(action).spellOwner;
}

const OneShotValue<float>& DebtOf(Entity spell) {
    return Read<Spell>(spell).timeDebt;
}

/// Gives the longest duration of what it started.
float Run(Entity action, float timeDebt) {
    // A copy, so that the pattern list and the owner hold whatever the patterns do to the
    // component store.
    const SpellActionComponent component = Read<SpellActionComponent>(action);
    return SpellActionPatternExt::Do(component.spellActionPatterns, component.spellOwner, timeDebt);
}

void RunOnce(Entity action, float timeDebt) {
    Run(action, timeDebt);
    RequestDestroy(action);
}

/// The way that a spell has come in this update.
struct Travel {
    float distance = 0;

    /// Nothing when it has not moved, or is dead: a dead spell goes on only to use up a debt of this update.
    [[nodiscard]] static std::optional<Travel> Of(Entity spell) {
        if (!SpellExt::HasMovedInThisUpdate(spell) || (IsDead(spell) && !DebtOf(spell).IsValid())) return std::nullopt;
        return Travel{PhysicsStatePartExt::ReadPositionDelta(spell)};
    }

    /// How many of the `seconds` that it took were spent on the last `excess` of it.
    [[nodiscard]] float TimeFor(float excess, float seconds) const {
        // Assumes an even speed: with 4 travelled in 0.2 seconds, an excess of 1 took 0.05. The
        // check avoids a division by zero.
        return distance == 0 ? 0 : excess / distance * seconds;
    }
};

void UpdateDistance(Entity action, SpellActionDistance& trigger) {
    const Entity spell = SpellOf(action);
    // The function goes on after the request, since `Travel::Of` still lets a dead spell with a
    // valid debt cover its last stretch and reach the trigger.
    if (IsDead(spell)) RequestDestroy(action);
    const auto travel = Travel::Of(spell);
    if (!travel) return;

    trigger.distanceProgress += travel->distance;
    const float excess = trigger.distanceProgress - trigger.GetFullDistance(spell);
    if (excess >= 0) RunOnce(action, travel->TimeFor(excess, DebtOf(spell)));
}

void UpdatePeriodicDistance(Entity action, SpellPeriodicDistance& trigger, float deltaTime) {
    const Entity spell = SpellOf(action);
    const bool isDead = IsDead(spell);
    if (isDead) RequestDestroy(action);
    const auto travel = Travel::Of(spell);
    if (!travel) return;

    // A period that this step completes fires with the next step, unless there will be none.
    const float period = trigger.GetFullPeriod(spell);
    // With a period of 5, a progress of 4 and a step of 2, a living spell only stores 6 and fires
    // in its next step, where 6 >= 5. A dead one counts the step at once, fires now and has an
    // excess of 1.
    const bool isDue = trigger.periodProgress + (isDead ? travel->distance : 0) >= period;
    trigger.periodProgress += travel->distance;
    if (!isDue) return;

    trigger.periodProgress -= period;
    Run(action, travel->TimeFor(trigger.periodProgress, DebtOf(spell) + deltaTime));
}

void Age(Entity spell, SpellDurationComponent& life, float deltaTime) {
    life.currentDuration += DebtOf(spell) + deltaTime;
    if (!life.isNotInfinity || life.currentDuration < life.duration) return;

    const float excess = life.currentDuration - life.duration;
    // With a duration of 2, an age of 2.05 is cut back to 2 and the 0.05 becomes the spell's debt.
    // A trigger at the full share then sees an excess of 0, so the overshoot is not counted there
    // as well.
    life.currentDuration = life.duration;
    RequestKill(spell);
    if (excess > 0) Get<Spell>(spell).timeDebt = excess;
}

void UpdateLifetimeShare(Entity action, const SpellActionDuration& trigger) {
    const Entity spell = SpellOf(action);
    if (!IsExist(spell) || HasDestroyRequest(spell)) return RequestDestroy(action);

    const SpellDurationComponent& life = Read<SpellDurationComponent>(spell);
    const float excess = life.currentDuration - life.duration * trigger.durationPercent;
    if (excess >= 0) RunOnce(action, excess);
}

void UpdateTime(Entity action, SpellActionTime& trigger, float deltaTime) {
    trigger.timeProgress += DebtOf(SpellOf(action)) + deltaTime;
    if (trigger.timeProgress >= trigger.time) RunOnce(action, trigger.timeProgress - trigger.time);
}

void UpdatePeriod(Entity action, SpellActionPeriod& trigger, float deltaTime) {
    const Entity spell = SpellOf(action);
    const float period = SpellExt::CalculateSize(Require(trigger.periodAffect), spell);
    trigger.periodProgress += DebtOf(spell) + deltaTime;
    if (trigger.periodProgress < period) return;

    // With a period of 1 and a progress of 1.2, the run gets a debt of 0.2 and the next period
    // starts from 0.2. One period at most is used up in an update.
    trigger.periodProgress -= period;
    const float duration = Run(action, trigger.periodProgress);
    // Starts below zero, so that the next run comes after the duration plus a full period: 0.5 and
    // 1 give 1.5 seconds.
    if (trigger.waitingForActionDuration) trigger.periodProgress = -duration;
}

/// Gives the seconds until the next look.
float Observe(Entity action, const ObserveDistanceActionTrigger& trigger, float timeDebt) {
    const Entity spell = SpellOf(action);
    if (!trigger.HasTarget(ServiceLocator<PhysicsLocalStatePart>::Require().GetPhysicsWorld(), spell)) {
        return trigger.checkTargetCooldown;
    }
    const float duration = Run(action, timeDebt);
    // Without waiting, the debt shortens the next pause: a period of 1 that began 0.03 late gives
    // 0.97.
    return trigger.period.CalculateValue(spell) + (trigger.waitActionDuration ? duration : -timeDebt);
}

}  // namespace

void SpellActionSystem::Update(float) {
    const EntitiesState& entities = ServiceLocator<EntitiesState>::Require();
    ForEachElement<SpellActionComponent>([&](Entity action, const SpellActionComponent& component) {
        if (!entities.IsEntityAlive(component.spellOwner)) RequestDestroy(action);
    });
}

void SpellActionDistanceSystem::Update(float deltaTime) {
    ForEachLastingElement<SpellActionDistance>(UpdateDistance);
    ForEachLastingElement<SpellPeriodicDistance>(
        [=](Entity action, SpellPeriodicDistance& trigger) { UpdatePeriodicDistance(action, trigger, deltaTime); });
}

// The delta time serves as debt, because the death came in the destroy step of the update before.
// `Run` leaves the action in place; clearing the queue afterwards is what keeps it from running
// again for the same death.
void SpellActionKillCallbackSystem::Update(float deltaTime) {
    Archetype<>& queued = ServiceLocator<SpellActionStatePart>::Require().spellActionKillCallbackArchetype;
    for (const auto& element : queued) {
        // An action outlives its spell by one update, and a death may fall into just that one.
        if (IsExist(SpellOf(element.entity))) Run(element.entity, deltaTime);
    }
    queued.ClearFast();
}

void SpellActionDurationSystem::Update(float deltaTime) {
    // Ageing comes first, or each share would be checked against the age of the update before.
    ForEachLastingElement<SpellDurationComponent>(
        [=](Entity spell, SpellDurationComponent& life) { Age(spell, life, deltaTime); });
    ForEachLastingElement<SpellActionDuration>(UpdateLifetimeShare);
}

void SpellActionTimeSystem::Update(float deltaTime) {
    ForEachLastingElement<SpellActionTime>(
        [=](Entity action, SpellActionTime& trigger) { UpdateTime(action, trigger, deltaTime); });
    ForEachLastingElement<SpellActionPeriod>(
        [=](Entity action, SpellActionPeriod& trigger) { UpdatePeriod(action, trigger, deltaTime); });
}

void SpellActionObserveDistanceSystem::Update(float deltaTime) {
    ForEachLastingElement<SpellObserveDistanceTrigger>([=](Entity action, SpellObserveDistanceTrigger& watch) {
        watch.cooldown -= deltaTime;
        // At or below 0, the cooldown is the overshoot with its sign turned: 0.02 less 0.05 gives
        // a debt of 0.03.
        if (watch.cooldown <= 0)
            watch.cooldown = Observe(action, Require(watch.observeDistanceTrigger), -watch.cooldown);
    });
}

}  // namespace GameLogic
