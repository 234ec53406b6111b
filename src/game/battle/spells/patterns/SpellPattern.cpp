/*
 * Turns an entity that has already been placed into a working spell. It gets its stats first, then
 * its source, owner, side and tags, then its lifetime, and last the movement, rotation, triggers
 * and body that its config selects. The later steps read what the earlier ones wrote, so the order
 * has to stay.
 */
#include "game/battle/spells/patterns/SpellPattern.h"

#include "corvantis/world/EntitiesState.h"
#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/spells/state/SpellApplyContext.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/stats/IStatGroupData.h"
#include "game/battle/tags/TagsStatePart.h"

namespace GameLogic {

using namespace Corvantis;
using ArchetypesStateExt::Get;
using EntitiesStateExt::IsExist;

namespace {

void GiveStats(const SpellApplyContext& context) {
    const StatsContext stats;
    if (context.stats) {
        context.stats->AddOrCreate(context.spell, stats);
    } else {
        stats.Create<SpellStatType>(context.spell);
    }

    // A living source is linked, while one that is gone can only have its snapshot added. With
    // neither, the spell keeps just its own stats.
    if (IsExist(context.source)) {
        stats.Reflect(context.spell, context.source);
    } else if (context.sourceStats) {
        context.sourceStats->Add(context.spell, stats);
    }
}

void TieToCharacter(Entity spell, Entity character) {
    // Written even when the character is gone, so whoever reads the owner has to check that it
    // exists.
    Get<CharacterOwner>(spell).character = character;
    // The id of one that is gone may be another entity's. The spell then stays on no side, and hurts nobody.
    if (!IsExist(character)) return;

    GenericStatePartExt::GetGameGroup(spell) = GenericStatePartExt::ReadGameGroup(character);
    // A character that already has a current cast keeps it, and the new spell is then not marked
    // as default.
    if (!CharactersStatePartExt::HasCharacterCurrentCast(character)) {
        CharactersStatePartExt::GetCharacterCurrentCast(character) = spell;
        Get<Spell>(spell).isDefaultSpell = true;
    }
}

}  // namespace

void SpellPattern::Apply(const SpellApplyContext& context) const {
    // Comes before the lifetime, which is calculated from these stats.
    GiveStats(context);
    Get<Spell>(context.spell).source = context.source;
    TieToCharacter(context.spell, context.character);
    // Has to precede ApplySelectors, whose conditions are tested on the spell's tags.
    TagsExt::MakeTagged(context.spell, context.source);

    spellDuration.Apply(context.spell, context);
    ApplySelectors(context);
    if (context.timeDebt > 0) Get<Spell>(context.spell).timeDebt = context.timeDebt;
}

void SpellPattern::ApplySelectors(const SpellApplyContext& context) const {
    using Generic::ConditionToValueExt::FindAny;
    const Entity spell = context.spell;
    const GameConditionContext conditions(spell);

    // When nothing qualifies the spell simply gets no movement, but an entry that does qualify
    // must hold a pattern.
    if (const auto* movement = FindAny(movementPatternSelector, conditions)) {
        Require(movement->value, "movement pattern").Apply(spell);
    }
    if (const auto* rotation = FindAny(rotationPatternSelector, conditions)) {
        Require(rotation->value, "rotation pattern").Apply(spell);
    }
    for (const auto& handler : spellTriggers) {
        if (handler.Qualifies(conditions)) handler.value.Apply(context);
    }
    if (const auto* body = FindAny(spellRepresentationPatterns, conditions)) body->value.Apply(spell);
}

}  // namespace GameLogic
