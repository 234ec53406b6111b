/*
 * Draws the part of a texture that the UV rect picks, tinted by the graphic's colour and the
 * group's alpha; a different texture marks vertices and material dirty.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/draw2d/Batch2D.h"

namespace Engine {

void RawImage::SetTexture(std::shared_ptr<const Texture> texture) {
    if (_texture == texture) return;
    _texture = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::Draw(Batch2D& batch, const Rect& area, float groupAlpha) const {
    if (!_texture) return;
    batch.DrawTexture(*_texture, area, {.color = Shade(GetColor(), groupAlpha), .greyscale = Greyscale()}, _uvRect);
}

}  // namespace Engine
