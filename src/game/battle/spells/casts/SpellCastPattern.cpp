/*
 * Times one cast action, applies the speed overrides to the character and hands the moments
 * themselves to a new cast entity. DoInternal evaluates the delays and the count once on the
 * spell, then StartSeries packs them with the qualifying casts into a SpellCastHandler. No cast
 * runs here, and the return value tells the caller how long the action takes.
 */
#include "game/battle/spells/casts/SpellCastPattern.h"

#include "corvantis/world/EntitiesState.h"
#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/spells/state/SpellCastHandler.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/tags/TagsStatePart.h"

namespace GameLogic {

using namespace Corvantis::ArchetypesStateExt;

float SpellCastPattern::DoInternal(Entity spell, float timeDebt) const {
    const Entity character = SpellExt::ReadOwner(spell);
    if (!Corvantis::EntitiesStateExt::IsExist(character)) return 0;

    const float delay = actionDelay.CalculateValue(spell) - timeDebt;
    const float postDuration = postActionDuration.CalculateValue(spell);
    const int count = SpellExt::CalculateCount(actionCount, spell);
    const float step = actionDuration.CalculateValue(spell);
    // A full step follows the last moment too: a step of 0.5 and a count of 3 give 1.5, not 1.
    const float duration = step * static_cast<float>(count);

    overrideMovementData.Apply(character, delay, duration, postDuration);
    overrideRotationData.Apply(character, delay, duration, postDuration);
    // With a count of zero no series starts, yet the overrides stay applied and the delays are
    // still returned.
    if (count >= 1) {
        StartSeries(
            {.spell = spell, .currentDuration = timeDebt, .castDelay = delay, .castDuration = step, .castCount = count},
            character);
    }
    // The debt both shortens the delay and starts the clock, so it comes off twice.
    return postDuration + delay + duration - timeDebt;
}

void SpellCastPattern::StartSeries(SpellCastHandler handler, Entity character) const {
    for (const auto& entry : casts) {
        // The handler gets plain pointers to casts that this pattern owns, so the pattern must
        // outlive the series.
        if (entry.Qualifies(TagsStatePart::GetWorldContext())) handler.spellCasts.Add(&Require(entry.value, "cast"));
    }
    if (handler.spellCasts.Count() == 0) return;

    const Entity cast = Entity::Create("Cast");
    // A default spell never displaces a current cast that the character already has.
    if (Read<Spell>(handler.spell).isDefaultSpell && !CharactersStatePartExt::HasCharacterCurrentCast(character)) {
        CharactersStatePartExt::GetCharacterCurrentCast(character) = cast;
    }
    Get<CharacterOwner>(cast).character = character;
    // Moved last, because the spell is still read from the handler above.
    Get<SpellCastHandler>(cast) = std::move(handler);
}

}  // namespace GameLogic
