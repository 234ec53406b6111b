/*
 * Passes building and validation on to the stored participant, if there is one, and creates
 * sequences only on demand.
 */
#include "infrastructure/ui/animation/SequenceParticipant.h"

namespace Infrastructure {

using namespace Engine;

Sequence& EnsureSequence(Sequence& sequence) {
    if (!sequence) sequence = Sequence::Create();
    return sequence;
}

void AuthoredSequence::Participate(Sequence& sequence) const {
    if (_participant) _participant->Participate(sequence);
}

Sequence AuthoredSequence::Build() const {
    // Starts as an empty handle, for participants to fill through EnsureSequence.
    Sequence sequence;
    Participate(sequence);
    return sequence;
}

void AuthoredSequence::Validate(SceneObject& owner) {
    if (_participant) _participant->OnValidate(owner);
}

}  // namespace Infrastructure
