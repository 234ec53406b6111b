/*
 * Changes and reads the stats of entities; an entity's stats lie together in one element of a
 * store that belongs to the state part. `Set` and `Add` write the slot and then call
 * `AfterChange`, which clamps it, records it and passes the change to linked children, where `Add`
 * starts the same path again. The sets of changed and empty entities lie beside the store, so code
 * that skips `AfterChange` has to update them itself. Removal ends in `TryResetElement`, which
 * drops the element once no stat of the entity's own is left.
 */
#include "game/battle/stats/StatsContext.h"

#include <algorithm>

#include "corvantis/services/ServiceLocator.h"

namespace GameLogic {
namespace {

using Corvantis::SimpleList;

// `createdStats` names the stats given to the entity itself, since `Reflect` sets `isCreated`
// without the bit.
void MarkCreated(StatGroupElement& element, StatIndex statType) {
    if (!std::exchange(element.stats[statType].isCreated, true)) element.createdStats.set(statType);
}

// Does nothing if the old entity is not listed. Where two entities are linked twice,
// `ReplaceEntity` calls this once per link, so each call replaces one of the entries.
void ReplaceFirst(SimpleList<Entity>& entities, Entity oldEntity, Entity newEntity) {
    if (const int index = entities.IndexOf(oldEntity); index >= 0) entities[index] = newEntity;
}

EntitySet* OrNull(std::optional<EntitySet>& set) {
    return set ? &*set : nullptr;
}

}  // namespace

StatsContext::StatsContext() : StatsContext(Corvantis::ServiceLocator<StatStatePart>::Require()) {}

// Both pointers lead into the state part, so a handle must not outlive it.
StatsContext::StatsContext(StatStatePart& statePart)
    : _statStatePart(&statePart), _statsArchetype(&Require(statePart.statGroupArchetype, "store of stats")) {}

// Only marks the slots. As no value changes, nothing is clamped, recorded or passed to children.
void StatsContext::CreateAll(Entity entity, StatList statTypes) const {
    StatGroupElement& element = _statsArchetype->GetElement(entity);
    for (const StatIndex statType : statTypes) MarkCreated(element, statType);
}

void StatsContext::Create(Entity entity, StatIndex statType, UniversalStat stat) const {
    StatGroupElement& element = _statsArchetype->GetElement(entity);
    element.stats[statType].universalStat = stat;
    MarkCreated(element, statType);
    AfterChange(entity, element, statType, stat);
}

void StatsContext::AddOrCreate(Entity entity, StatIndex statType, UniversalStat stat) const {
    if (Has(entity, statType)) {
        Add(entity, statType, stat);
    } else {
        Create(entity, statType, stat);
    }
}

void StatsContext::AddOrCreateModifier(Entity entity, StatIndex statType, ModifiableValue modifier) const {
    StatGroupElement& element = _statsArchetype->GetElement(entity);
    UniversalStat& stat = element.stats[statType].universalStat;
    // The change takes the kind of the slot, so a limited stat gets a current value along with the
    // higher maximum.
    const UniversalStat change = UniversalStat::Create(modifier, stat.structType);
    stat.Add(change);
    MarkCreated(element, statType);
    AfterChange(entity, element, statType, change);
}

void StatsContext::Set(Entity entity, StatIndex statType, UniversalStat stat) const {
    StatGroupElement* element = FindHolder(entity, statType);
    if (!element) return;
    // Children hold sums, so they are sent the difference: a plain base going from 10 to 7 passes
    // on -3.
    const UniversalStat old = std::exchange(element->stats[statType].universalStat, stat);
    AfterChange(entity, *element, statType, stat - old);
}

void StatsContext::Add(Entity entity, StatIndex statType, UniversalStat stat) const {
    StatGroupElement* element = FindHolder(entity, statType);
    if (!element) return;
    element->stats[statType].universalStat.Add(stat);
    AfterChange(entity, *element, statType, stat);
}

void StatsContext::AddAll(Entity entity, StatList statTypes, const StatValues& stats) const {
    for (const StatIndex statType : statTypes) {
        // Stats added before the stop stay added.
        if (!Has(entity, statType)) return;
        Add(entity, statType, stats[statType]);
    }
}

void StatsContext::SetAll(Entity entity, StatList statTypes, const StatSlots& stats) const {
    StatGroupElement& element = _statsArchetype->GetElement(entity);
    for (const StatIndex statType : statTypes) SetSlot(entity, element, statType, stats[statType]);
    // Comes after the whole list, because `element` is no longer valid once the store drops it.
    // That happens if the copy left the entity no stat of its own.
    TryResetElement(entity, element);
}

void StatsContext::SetSlot(Entity entity, StatGroupElement& element, StatIndex statType, StatElement source) const {
    StatElement& slot = element.stats[statType];
    if (!source.isCreated) {
        const bool wasCreated = slot.isCreated;
        // The copy lacks a stat that the entity holds now, so its bit and its entries in the sets
        // have to go as well.
        if (wasCreated) RemoveInternal(entity, element, statType);
        slot = source;
        // A stat that the copy takes away leaves nothing of its value behind.
        if (wasCreated) slot.universalStat.limitedStat = {};
        return;
    }

    // Must come before the exchange: the copied slot already has `isCreated` set, and
    // `MarkCreated` would then skip the bit in `createdStats`.
    MarkCreated(element, statType);
    const StatElement old = std::exchange(slot, source);
    // The flag comes from the copy and no `CheckLimit` runs here, so the set of empty entities is
    // matched by hand.
    if (slot.isEmpty != old.isEmpty) ListAsEmpty(entity, statType, slot.isEmpty);
    if (slot.universalStat == old.universalStat) {
        // An equal value is no change, so the slot keeps its earlier flag instead of the one from
        // the copy.
        slot.isChanged = old.isChanged;
    } else {
        TrackChanges(entity, statType, slot);
    }
    if (slot.isChanged) PassToChildren(element, statType, slot.universalStat - old.universalStat);
}

const StatGroupElement& StatsContext::ReadStatGroupElement(Entity entity) const {
    return _statsArchetype->ReadElement(entity);
}

const StatElement& StatsContext::ReadSlot(Entity entity, StatIndex statType) const {
    // Static, because callers receive a reference to it.
    static constexpr StatElement ZERO;
    return _statsArchetype->HasElement(entity) ? ReadStatGroupElement(entity).stats[statType] : ZERO;
}

void StatsContext::Prefetch(Entity entity, StatIndex statType) const {
    using Element = StatStatePart::Store::Element;
    // A read confirms the slot by the element's entity, which lies apart from most stats.
    _statsArchetype->Prefetch(entity, [](const Element& element) -> const Entity& { return element.entity; });
    _statsArchetype->Prefetch(
        entity, [statType](const Element& element) -> const StatElement& { return element.value.stats[statType]; });
}

StatGroupElement* StatsContext::FindHolder(Entity entity, StatIndex statType) const {
    return Has(entity, statType) ? &_statsArchetype->GetElement(entity) : nullptr;
}

std::vector<UniversalStat> StatsContext::Read(std::span<const Entity> entities, StatIndex statType) const {
    std::vector<UniversalStat> stats;
    for (const Entity entity : entities) stats.push_back(Read(entity, statType));
    return stats;
}

StatValues StatsContext::ReadAll(Entity entity, StatList statTypes) const {
    StatValues values;
    for (const StatIndex statType : statTypes) values[statType] = Read(entity, statType);
    return values;
}

UniversalStat StatsContext::ReadAverage(std::span<const Entity> entities, StatIndex statType) const {
    UniversalStat sum;
    for (const Entity entity : entities) {
        const UniversalStat& stat = Read(entity, statType);
        // Bases and multipliers are summed apart: (10, 1) and (20, 3) give (30, 4), then (15, 2)
        // after the division, which reads as 30. The mean of the two values would be 35.
        sum.Add(stat, stat.structType);
    }
    // The divisor counts every entity passed in, also those without the stat. The check avoids a
    // division by zero.
    return entities.empty() ? sum : sum.Div(CountOf(entities));
}

StatValues StatsContext::ReadAllAverages(std::span<const Entity> entities, StatList statTypes) const {
    StatValues values;
    for (const StatIndex statType : statTypes) values[statType] = ReadAverage(entities, statType);
    return values;
}

StatSlots StatsContext::CopyAll(Entity entity, StatList statTypes) const {
    StatSlots slots;
    // Whole slots are copied, flags included and also for stats not held, so that `SetAll` can
    // later take away what was absent here.
    for (const StatIndex statType : statTypes) slots[statType] = ReadSlot(entity, statType);
    return slots;
}

EntitySet* StatsContext::GetChangedEntities(StatIndex statType) const {
    return OrNull(_statStatePart->changedStats[statType]);
}

EntitySet* StatsContext::GetEmptyEntities(StatIndex statType) const {
    return OrNull(_statStatePart->emptyStats[statType]);
}

// Links the two in both directions, then adds what the parent has now. With 5 on the parent and 3
// on the child, the child reads 8, and a later +2 on the parent makes it 10.
void StatsContext::Reflect(Entity childEntity, Entity parentEntity) const {
    StatGroupElement& parent = _statsArchetype->GetElement(parentEntity);
    StatGroupElement& child = _statsArchetype->GetElement(childEntity);
    parent.childReflections.Add(childEntity);
    child.parentReflections.Add(parentEntity);

    for (const StatIndex statType : STATS_OF<StatType>) {
        // A stat that the parent holds only through its own parents has no bit here and is
        // skipped.
        if (!parent.createdStats[statType]) continue;
        const UniversalStat inherited = parent.stats[statType].universalStat;
        StatElement& slot = child.stats[statType];
        slot.universalStat.Add(inherited);
        // Set without the bit in `createdStats`, so a received stat does not keep the element once
        // the child's own stats are gone.
        slot.isCreated = true;
        TrackChanges(childEntity, statType, slot);
        // Entities already linked below the child get the amount too, as far as they hold the
        // stat.
        PassToChildren(child, statType, inherited);
    }
}

void StatsContext::ReplaceEntity(Entity oldEntity, Entity newEntity) const {
    // Going on would reset the very stats that are to be moved.
    if (oldEntity == newEntity) return;
    StatGroupElement& source = _statsArchetype->GetElement(oldEntity);
    StatGroupElement& moved = _statsArchetype->GetElement(newEntity);
    // Must come before the swap. It takes the new entity out of the lists of its former parents
    // and children, and the swap then leaves a blank element to the old entity.
    ResetElement(newEntity, moved);
    std::swap(source, moved);

    // The neighbours still list the old entity, and both directions are needed: one to pass
    // changes down, the other to undo the links.
    for (const Entity child : moved.childReflections) {
        ReplaceFirst(_statsArchetype->GetElement(child).parentReflections, oldEntity, newEntity);
    }
    for (const Entity parent : moved.parentReflections) {
        ReplaceFirst(_statsArchetype->GetElement(parent).childReflections, oldEntity, newEntity);
    }
    for (const StatIndex statType : STATS_OF<StatType>) {
        StatElement& slot = moved.stats[statType];
        if (!slot.isCreated) continue;
        // The sets hold entities, not elements, so the swap did not carry the entries over and the
        // new entity is entered afresh.
        TrackChanges(newEntity, statType, slot);
        if (slot.isEmpty) ListAsEmpty(newEntity, statType, true);
    }
    // `source` is blank after the swap, so this takes the old entity out of the sets and drops its
    // element without touching the moved links.
    TryResetElement(oldEntity, source);
}

void StatsContext::TryRemove(Entity entity, StatIndex statType) const {
    if (Has(entity, statType)) Remove(entity, statType);
}

void StatsContext::RemoveAll(Entity entity, StatList statTypes) const {
    StatGroupElement& element = _statsArchetype->GetElement(entity);
    for (const StatIndex statType : statTypes) RemoveInternal(entity, element, statType);
    TryResetElement(entity, element);
}

// Expects the slot to be written already. `change` is the amount asked for, not what the clamp
// left of it, so each child applies the full amount and clamps it against its own limit.
void StatsContext::AfterChange(Entity entity, StatGroupElement& element, StatIndex statType,
                               const UniversalStat& change) const {
    CheckLimit(entity, statType, element.stats[statType]);
    TrackChanges(entity, statType, element.stats[statType]);
    PassToChildren(element, statType, change);
}

// Recurses through `Add` down the chain of links, so the links must not form a cycle. A child that
// does not hold the stat ends the walk on its branch.
void StatsContext::PassToChildren(const StatGroupElement& element, StatIndex statType,
                                  const UniversalStat& change) const {
    for (const Entity child : element.childReflections) Add(child, statType, change);
}

void StatsContext::CheckLimit(Entity entity, StatIndex statType, StatElement& slot) const {
    const bool isEmpty = slot.universalStat.CheckLimit();
    // The set is touched only when the flag flips, so repeated changes of a stat that stays empty
    // cost no update.
    if (std::exchange(slot.isEmpty, isEmpty) != isEmpty) ListAsEmpty(entity, statType, isEmpty);
}

void StatsContext::ListAsEmpty(Entity entity, StatIndex statType, bool isEmpty) const {
    EntitySet* entities = GetEmptyEntities(statType);
    if (!entities) return;
    if (isEmpty) {
        entities->Add(entity);
    } else {
        entities->Remove(entity);
    }
}

void StatsContext::TrackChanges(Entity entity, StatIndex statType, StatElement& slot) const {
    if (StatStatePart::STAT_CONFIGS[statType].trackChanges) ForceTrackChanges(entity, statType, slot);
}

// Needs a stat with a set of changed entities; for others `GetChangedEntities` gives null.
void StatsContext::ForceTrackChanges(Entity entity, StatIndex statType, StatElement& slot) const {
    slot.isChanged = true;
    Require(GetChangedEntities(statType)).Add(entity);
}

void StatsContext::RemoveInternal(Entity entity, StatGroupElement& element, StatIndex statType) const {
    StatElement& slot = element.stats[statType];
    // Clears the value but keeps `structType`, from which `AddOrCreateModifier` builds its change
    // if the stat comes back.
    slot.universalStat.limitedStat = {};
    slot.isCreated = false;
    element.createdStats.reset(statType);
    ListAsEmpty(entity, statType, false);
    if (EntitySet* changed = GetChangedEntities(statType)) changed->Remove(entity);
}

// Edits only the lists of the neighbours. The entity's own lists are being walked here, so
// `ResetElement` clears them afterwards.
void StatsContext::RemoveReflections(Entity entity, StatGroupElement& element) const {
    for (const Entity parent : element.parentReflections) {
        _statsArchetype->GetElement(parent).childReflections.RemoveSwapBack(entity);
    }
    for (const Entity child : element.childReflections) {
        _statsArchetype->GetElement(child).parentReflections.RemoveSwapBack(entity);
    }
}

void StatsContext::ResetElement(Entity entity, StatGroupElement& element) const {
    RemoveReflections(entity, element);
    element = {};
    // Each stat of this enum must have a set, as the pointer is used unchecked. `ListAsEmpty`
    // makes its own check.
    for (const StatIndex statType : STATS_OF<TrackChangesStatType>) GetChangedEntities(statType)->Remove(entity);
    for (const StatIndex statType : STATS_OF<LimitedStatType>) ListAsEmpty(entity, statType, false);
}

void StatsContext::TryResetElement(Entity entity, StatGroupElement& element) const {
    if (element.createdStats.any()) return;
    ResetElement(entity, element);
    // Has to be the last step, since references into the store, `element` among them, must not be
    // used after it.
    _statsArchetype->RemoveSwapBackElement(entity);
}

}  // namespace GameLogic
