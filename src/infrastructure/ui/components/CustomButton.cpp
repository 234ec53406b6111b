/*
 * Repeats each state change of the button on its further images and graphics.
 */
#include "infrastructure/ui/components/CustomButton.h"

namespace Infrastructure {

void CustomButton::SetDefaultColorBlockForTintTransitions() {
    // Replaces each block as a whole, so authored colours are lost; the graphics change only at
    // the next transition.
    for (ColorTintTransition& tint : colorTintTransitions) tint.block = {};
}

void CustomButton::DoStateTransition(Engine::SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    // The base has already handled the change; the extra targets are left alone while the button
    // is inactive.
    if (!GetSceneObject().ActiveInHierarchy()) return;

    for (const SpriteStateTransition& swap : spriteStateTransitions) swap.spriteState.Apply(swap.image, state);
    for (const ColorTintTransition& tint : colorTintTransitions) tint.block.Apply(tint.graphic, state, instant);
}

}  // namespace Infrastructure
