/*
 * Settles a layout's root rect and validates its sequences against its object when content is
 * loaded.
 */
#include "infrastructure/ui/layouts/UIBaseLayout.h"

namespace Infrastructure {

bool UIBaseLayout::HasAnimations() const {
    return UseAnimations() && (!openingSequence.IsEmpty() || !closingSequence.IsEmpty() || !customSequences.empty());
}

void UIBaseLayout::OnContentLoaded() {
    if (!rectTransform) ResetRectTransform();
    openingSequence.Validate(GetSceneObject());
    closingSequence.Validate(GetSceneObject());
    for (SequenceParticipantByKey& custom : customSequences) custom.sequence.Validate(GetSceneObject());
}

void UIBaseLayout::Awake() {
    UIBehaviour::Awake();
    // `OnContentLoaded` makes the same test, so whichever runs first sets the rect and the other
    // keeps it.
    if (!rectTransform) ResetRectTransform();
}

}  // namespace Infrastructure
