/*
 * Splits a cast into asking for positions and acting on them. Do picks a seek pattern and files a
 * request; ReceiveSeekRequest later calls OnRequestReceived for each position that the pattern
 * yields. The request carries the pattern's index, so both halves use the same one even if the
 * spell's tags change in between.
 */
#include "game/battle/spells/casts/SeekTargetSpellCast.h"

#include "game/battle/spells/targeting/SeekTargetSystem.h"
#include "game/battle/tags/TagsStatePart.h"

namespace GameLogic {

void SeekTargetSpellCast::Do(Entity spell, Entity, float timeDebt) const {
    const auto* pattern = Generic::ConditionToValueExt::FindAny(seekPatterns, GameConditionContext(spell));
    if (!pattern) return;

    // The found pointer leads into seekPatterns, so subtracting its start gives the index: 2 for
    // the third entry.
    const SeekTargetRequest request{.character = SpellExt::ReadOwner(spell),
                                    .source = spell,
                                    .count = GetCastCount(spell),
                                    .timeDebt = timeDebt,
                                    .patternIndex = static_cast<int>(pattern - seekPatterns.data())};
    if (request.count >= 1 && Require(pattern->value, "seek pattern").TrySetupSeekRequest(request)) {
        SeekTargetSystem::AddRequest(*this, request);
    }
}

void SeekTargetSpellCast::ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const {
    const SeekPositionPattern& pattern = Require(At(seekPatterns, request.patternIndex).value, "seek pattern");
    if (!pattern.ReceiveSeekRequest(cache, request)) return;

    // The counter lives in the cache, so CreateTransform is given the number of positions already
    // used: 0, 1, 2 for a count of 3.
    for (cache.spawnedCount = 0; cache.spawnedCount < request.count; ++cache.spawnedCount) {
        const auto placement = pattern.CreateTransform(cache, request);
        // Ends the whole request; positions already acted on stand.
        if (!placement) return;
        OnRequestReceived(placement->position, placement->rotation, request);
    }
}

}  // namespace GameLogic
