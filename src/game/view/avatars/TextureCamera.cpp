/*
 * Draws one small scene into render textures that images share by size. `SetTexture` and
 * `ReleaseTexture` keep a user count for each size, and an image's size is remembered so that its
 * release finds the same texture. `UpdateTextures` then renders once for each size that still has
 * an unpaused user. Awake must have run first, since it switches the camera off and collects the
 * renderers.
 */
#include "game/view/avatars/TextureCamera.h"

#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Renderer.h"
#include "engine/ui/core/RectTransform.h"
#include "runtime/core/Convert.h"

using namespace Engine;

namespace GameLogic {

void TextureCamera::SetTexture(RawImage& image) {
    // Without this check a repeat would count the same image twice, while its release would take
    // off only one.
    if (HasTexture(image)) return;
    const Vec2 size = image.GetRectTransform().Size();
    const IVec2 resolution(Saturate(size.x), Saturate(size.y));
    image.SetTexture(GetTexture(resolution.x, resolution.y));
    // The size at this moment is kept, so release and pause reach the right texture even if the
    // image has been resized since.
    _imageToResolution.emplace(&image, resolution);
}

std::shared_ptr<RenderTexture> TextureCamera::GetTexture(int width, int height) {
    const IVec2 resolution(width, height);
    auto container = Find(resolution);
    if (container == _textures.end()) {
        container = _textures.insert(container, {resolution, std::make_shared<RenderTexture>(resolution)});
        container->texture->SetName(fmt::format("{0}x{1}", width, height));
        container->texture->Create();
    }
    // A new container starts at 0, so its first user brings it to 1.
    ++container->count;
    return container->texture;
}

void TextureCamera::ReleaseTexture(const RawImage& image) {
    // `extract` also removes the entry, so a second release of the same image does nothing.
    if (const auto entry = _imageToResolution.extract(&image)) ReleaseTexture(entry.mapped().x, entry.mapped().y);
}

void TextureCamera::ReleaseTexture(int width, int height) {
    const auto container = Find({width, height});
    // The count falls only if the size is known. With two users the first release leaves 1 and
    // returns; the second reaches 0 and frees the texture.
    if (container == _textures.end() || --container->count > 0) return;
    container->texture->Release();
    _textures.erase(container);
}

void TextureCamera::UpdateTextures() {
    // With nothing to draw, the renderers are not switched on and off for nothing.
    if (std::ranges::none_of(_textures, &TextureContainer::IsRunning)) return;

    Camera& camera = *targetCamera;
    ShowRenderers(true);
    for (const TextureContainer& container : _textures) {
        if (!container.IsRunning()) continue;
        camera.targetTexture = container.texture;
        camera.Render();
    }
    camera.targetTexture = nullptr;
    ShowRenderers(false);
}

void TextureCamera::DestroyTextures() {
    // User counts are ignored here: all textures go, and both tables are emptied together so that
    // they agree.
    for (const TextureContainer& container : _textures) container.texture->Release();
    _textures.clear();
    _imageToResolution.clear();
}

void TextureCamera::Awake() {
    // The camera draws only through the explicit `Render` calls, not by itself each frame.
    targetCamera->SetEnabled(false);
    // Collected once, so a renderer added below later is not shown and hidden with the rest.
    for (Renderer* renderer : GetComponentsInChildren<Renderer>()) _renderers.emplace_back(renderer);
    ShowRenderers(false);
}

std::vector<TextureCamera::TextureContainer>::iterator TextureCamera::Find(IVec2 resolution) {
    return std::ranges::find(_textures, resolution, &TextureContainer::resolution);
}

void TextureCamera::AddPauses(const RawImage& image, int pauses) {
    const auto entry = _imageToResolution.find(&image);
    if (entry == _imageToResolution.end()) return;
    // Pauses are summed per size. With two images of 128x128, one pause gives 1 < 2 and drawing
    // goes on; two give 2 < 2, which is false, and it stops.
    if (const auto container = Find(entry->second); container != _textures.end()) container->pauseCount += pauses;
}

void TextureCamera::ShowRenderers(bool show) const {
    for (Renderer* renderer : _renderers) {
        // A renderer may have been destroyed since `Awake`.
        if (renderer) renderer->SetEnabled(show);
    }
}

}  // namespace GameLogic
