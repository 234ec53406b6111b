/*
 * Builds the default opening and closing of a popup, each as a fade joined with a vertical slide.
 */
#include "infrastructure/ui/popups/DefaultPopupAnimator.h"

#include "infrastructure/ui/panels/ContainerTweens.h"

namespace Infrastructure {

using namespace ContainerTweens;
using namespace Engine;

void DefaultPopupAnimator::OnCreateOpeningSequence(Sequence& sequence) {
    JoinFade(sequence, Layout(), {.from = 0, .to = 1, .duration = OPENING_TIME});
    JoinSlideY(sequence, Layout(), {.from = -100, .to = 0, .duration = OPENING_TIME, .ease = Ease::OutBack});
}

void DefaultPopupAnimator::OnCreateClosingSequence(Sequence& sequence) {
    // Ends at 0.7 * 0.3 = 0.21, before the slide does at 0.3, so the last stretch of the sinking
    // is not seen.
    JoinFade(sequence, Layout(), {.from = 1, .to = 0, .duration = 0.7f * CLOSING_TIME});
    JoinSlideY(sequence, Layout(), {.from = 0, .to = -200, .duration = CLOSING_TIME, .ease = Ease::OutCubic});
}

}  // namespace Infrastructure
