/*
 * Plays the hit and stop sounds at the target's place.
 */
#include "game/view/entities/SfxView.h"

#include "game/battle/hits/HitStatePart.h"

namespace GameLogic {

void SfxView::OnUpdate() {
    if (!audioOnHitDealt.IsEmpty() && Corvantis::ArchetypesStateExt::Has<DamageDealt>(GetEntity())) {
        ViewSound::PlayAt(audioOnHitDealt, positionTarget);
    }
}

void SfxView::OnDeInitialize() {
    _sound.Stop();
    // Not played through `_sound`, so stopping that does not cut it off.
    ViewSound::PlayAt(audioOnStop, positionTarget);
}

}  // namespace GameLogic
