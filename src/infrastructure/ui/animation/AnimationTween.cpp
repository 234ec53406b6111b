/*
 * Places tweens in a sequence by their type and delay. A nested sequence is built from its own
 * participants in the same way, then placed as a single tween.
 */
#include "infrastructure/ui/animation/AnimationTween.h"

namespace Infrastructure {

using namespace Engine;

void AnimationTween::Participate(Sequence& sequence) const {
    const Tween tween = Create();
    if (!tween) return;

    // Follows the check for an empty tween, so participants that make nothing do not bring a
    // sequence into being.
    EnsureSequence(sequence);
    if (delay > 0) tween.SetDelay(delay);
    switch (type) {
        case Type::Join: sequence.Join(tween); break;
        case Type::Append: sequence.Append(tween); break;
        case Type::Prepend: sequence.Prepend(tween); break;
    }
}

Tween AnimationSequence::Create() const {
    Sequence sequence;
    for (const AuthoredSequence& participant : participants) participant.Participate(sequence);
    return sequence;
}

void AnimationSequence::OnValidate(SceneObject& owner) {
    for (AuthoredSequence& participant : participants) participant.Validate(owner);
}

}  // namespace Infrastructure
