/*
 * Rescales a sliced image's pixels-per-unit multiplier inversely to the root's length.
 */
#include "game/legacy_ui/base/layout/SlicedImageHelper.h"

namespace Generic {

void SlicedImageHelper::SetupCurrentSize() {
    targetSize = Engine::Along(root->Size(), sizeAxis);
    targetSizePixelsPerUnitMultiplier = target->PixelsPerUnitMultiplier();
}

void SlicedImageHelper::Refresh() const {
    if (!IsActiveAndEnabled() || !root || !target) return;
    // Recorded as 200 with multiplier 1, a root now 100 long gives 2.
    const float multiplier = targetSize * targetSizePixelsPerUnitMultiplier / Engine::Along(root->Size(), sizeAxis);
    // A root of zero length leaves the multiplier unchanged.
    if (std::isfinite(multiplier)) target->SetPixelsPerUnitMultiplier(multiplier);
}

}  // namespace Generic
