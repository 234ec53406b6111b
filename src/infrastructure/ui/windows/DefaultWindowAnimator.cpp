/*
 * Builds the two animations of a window, each pairing a fade with a change of scale.
 */
#include "infrastructure/ui/windows/DefaultWindowAnimator.h"

#include "infrastructure/ui/panels/ContainerTweens.h"

namespace Infrastructure {

using namespace ContainerTweens;
using namespace Engine;

void DefaultWindowAnimator::OnCreateOpeningSequence(Sequence& sequence) {
    JoinFade(sequence, Layout(), {.from = 0, .to = 1, .duration = OPENING_TIME});
    // `OutBack` overshoots: the scale dips a little below 1 before it settles.
    JoinScale(sequence, Layout(), {.from = 1.1f, .to = 1, .duration = OPENING_TIME, .ease = Ease::OutBack});
}

void DefaultWindowAnimator::OnCreateClosingSequence(Sequence& sequence) {
    // 0.7 × 0.3 s = 0.21 s, so the window is fully transparent 0.09 s before the shrinking ends.
    JoinFade(sequence, Layout(), {.from = 1, .to = 0, .duration = 0.7f * CLOSING_TIME});
    JoinScale(sequence, Layout(), {.from = 1, .to = 0.9f, .duration = CLOSING_TIME, .ease = Ease::OutCubic});
}

}  // namespace Infrastructure
