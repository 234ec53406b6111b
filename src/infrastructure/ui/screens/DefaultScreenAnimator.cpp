/*
 * Builds both sequences from a fade and a scale of equal duration on the layout. Opening takes the
 * scale from 1.1 to 1 as alpha rises from 0, and closing runs the same values backwards, a little
 * faster.
 */
#include "infrastructure/ui/screens/DefaultScreenAnimator.h"

#include "infrastructure/ui/panels/ContainerTweens.h"

namespace Infrastructure {

using namespace ContainerTweens;
using namespace Engine;

void DefaultScreenAnimator::OnCreateOpeningSequence(Sequence& sequence) {
    JoinFade(sequence, Layout(), {.from = 0, .to = 1, .duration = OPENING_TIME});
    JoinScale(sequence, Layout(), {.from = 1.1f, .to = 1, .duration = OPENING_TIME});
}

void DefaultScreenAnimator::OnCreateClosingSequence(Sequence& sequence) {
    JoinFade(sequence, Layout(), {.from = 1, .to = 0, .duration = CLOSING_TIME});
    JoinScale(sequence, Layout(), {.from = 1, .to = 1.1f, .duration = CLOSING_TIME});
}

}  // namespace Infrastructure
