/*
 * Creates spell entities, both for characters and for spells that cast others. Each overload first
 * checks whether it may spawn, then creates the entity, places it through the transform pattern
 * and hands it to the spell pattern.
 */
#include "game/battle/spells/patterns/SpellSpawner.h"

#include "corvantis/world/EntitiesState.h"
#include "game/battle/tags/TagsStatePart.h"

namespace GameLogic {

bool SpellSpawner::CanSpawn() const {
    return !_condition || _condition->IsTrue(TagsStatePart::GetWorldContext());
}

Entity SpellSpawner::SpawnSpell(Entity character, const IStatGroupData& stats, std::string_view name) const {
    if (!CanSpawn()) return Entity::EMPTY;

    const Entity spell = Entity::Create(name);
    transformPattern.Apply(spell, character);
    // The character doubles as the source here, so the new spell takes its stats and tags straight
    // from it.
    Require(spellPattern, "spell pattern")
        .Apply({.spell = spell, .character = character, .source = character, .stats = &stats});
    return spell;
}

Entity SpellSpawner::SpawnSpell(const SpellSpawnContext& context, Vec2 position, float rotation,
                                std::string_view name) const {
    // Tested before Entity::Create, so that a refusal leaves no half-built entity behind.
    if (!transformPattern.IsLocalSpaceValid(context.character, context.source) || !CanSpawn()) return Entity::EMPTY;

    const Entity spell = Entity::Create(name);
    transformPattern.Apply(spell, context.character, context.source, position, rotation);
    // Decides which stats the child gets: a living source is read directly, and its snapshot is
    // withheld.
    const bool hasSource = Corvantis::EntitiesStateExt::IsExist(context.source);
    Require(spellPattern, "spell pattern")
        .Apply({.spell = spell,
                .character = context.character,
                .source = context.source,
                .timeDebt = context.timeDebt,
                .sourceStats = hasSource ? nullptr : context.sourceStats});
    return spell;
}

void SpellSpawner::OnAfterDeserialize() const {
    if (!spellPattern) throw ArgumentNullException("spellPattern");
}

}  // namespace GameLogic
