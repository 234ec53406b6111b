/*
 * Shares out cast moments among a list of sub-casts and remembers on the cast entity whose turn it
 * is. Do makes sure that each container has a child entity, resumes or starts the series, then
 * casts once per turn and moves on when a container has used up its count. In shuffled order
 * currentIndex is a place in the sequence, not a container, so containers are looked up through
 * CurrentContainer.
 */
#include "game/battle/spells/casts/ComplexSpellCast.h"

#include "corvantis/utilities/CollectionsExt.h"
#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/spells/state/SpellCastHandler.h"
#include "runtime/core/Random.h"

namespace GameLogic {

using namespace Corvantis;

void ComplexSpellCast::Do(Entity spell, Entity cast, float timeDebt) const {
    if (castsContainers.empty()) return;

    // The casts within only add handlers, which leaves this one where it is.
    OptionalValue<ComplexCast>& complexCast = ArchetypesStateExt::Get<SpellCastHandler>(cast).complexCast;
    ComplexCast& state = complexCast.value;
    CreateSubCasts(state, cast);
    const int turns = GetCastCount(spell);
    if (!complexCast.IsEnabled() || !CanResume(state)) Start(state, cast);
    // Set only after the test above, which would otherwise take a leftover state for a running
    // series.
    complexCast.SetEnabled();

    for (int turn = 0; turn < turns; ++turn) {
        const int container = CurrentContainer(state);
        Require(castsContainers[container].cast, "cast").Do(spell, state.casts[container], timeDebt);
        // With counts 2 and 1 for A and B in Order and two turns a moment, the moments go A A, B
        // A, A B. When no container has turns, the rest of this moment is dropped.
        if (++state.currentCount >= state.targetCount && !TryAdvance(state, cast)) return;
    }
}

int ComplexSpellCast::CurrentContainer(const ComplexCast& state) const {
    return bhv == CastBhv::ShuffledOrder ? state.sequence[state.currentIndex] : state.currentIndex;
}

bool ComplexSpellCast::CanResume(const ComplexCast& state) const {
    // A sequence of another length could name containers that this list lacks or leave some out.
    if (bhv == CastBhv::ShuffledOrder && state.sequence.Count() != ContainerCount()) return false;
    return state.currentIndex < ContainerCount();
}

void ComplexSpellCast::CreateSubCasts(ComplexCast& state, Entity cast) const {
    while (state.casts.Count() < ContainerCount()) {
        state.casts.Add(Entity::Create("Cast"));
        // Ties the child's life to the cast entity, so that it is killed along with it.
        DestroyStatePartExt::AddKillChild(cast, state.casts.Last());
    }
}

void ComplexSpellCast::Start(ComplexCast& state, Entity cast) const {
    switch (bhv) {
        case CastBhv::Order:
            Enter(state, 0, cast);
            // Skips leading containers whose count is 0.
            for (int i = 1; i < ContainerCount() && state.targetCount == 0; ++i) Enter(state, i, cast);
            break;
        case CastBhv::Random: Enter(state, PickNextIndex(state), cast); break;
        case CastBhv::ShuffledOrder:
            state.sequence.ClearFast();
            for (int i = 0; i < ContainerCount(); ++i) state.sequence.Add(i);
            CollectionsExt::Shuffle(state.sequence);
            Enter(state, 0, cast);
            break;
    }
}

void ComplexSpellCast::Enter(ComplexCast& state, int index, Entity cast) const {
    // Has to be set before the count is read, since CurrentContainer uses it to find whose count
    // to take.
    state.currentIndex = index;
    state.currentCount = 0;
    state.targetCount = SpellExt::CalculateCount(castsContainers[CurrentContainer(state)].count, cast);
}

bool ComplexSpellCast::TryAdvance(ComplexCast& state, Entity cast) const {
    // The limit ends the search when every count is 0. In Order it looks at each container once,
    // the current one last.
    for (int attempt = 0; attempt < ContainerCount(); ++attempt) {
        Enter(state, PickNextIndex(state), cast);
        if (state.targetCount > 0) return true;
    }
    return false;
}

int ComplexSpellCast::PickNextIndex(ComplexCast& state) const {
    if (bhv == CastBhv::Random) return Random::Shared().Range(0, ContainerCount());

    const int next = (state.currentIndex + 1) % ContainerCount();
    // Coming round to 0 ends a pass, so the next gets a new order. With three containers, index 2
    // leads to 3 % 3 = 0. The last of one pass may thus be the first of the next.
    if (next == 0 && bhv == CastBhv::ShuffledOrder) CollectionsExt::Shuffle(state.sequence);
    return next;
}

}  // namespace GameLogic
