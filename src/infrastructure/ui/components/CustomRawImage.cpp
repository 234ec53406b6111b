/*
 * Recomputes the fitter's ratio after each event that may have changed the texture, always after
 * the base class has done its part.
 */
#include "infrastructure/ui/components/CustomRawImage.h"

#include "engine/render/gpu/Texture.h"

namespace Infrastructure {

void CustomRawImage::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    UpdateFitter();
}

void CustomRawImage::SetVerticesDirty() {
    RawImage::SetVerticesDirty();
    UpdateFitter();
}

void CustomRawImage::SetMaterialDirty() {
    RawImage::SetMaterialDirty();
    UpdateFitter();
}

void CustomRawImage::OnDisable() {
    RawImage::OnDisable();
    UpdateFitter();
}

void CustomRawImage::UpdateFitter() const {
    if (!_fitter) return;
    // A texture of 300 by 200 gives 1.5; without one, 1 / 1 gives 1.
    const Vec2 size = GetTexture() ? Vec2(GetTexture()->Size()) : Vec2(1);
    _fitter->SetAspectRatio(size.x / size.y);
}

}  // namespace Infrastructure
