/*
 * Draws one scene object with a pooled camera into a texture that the interface can show. The
 * camera, the focus point and the texture are made on first use. `FocusTo` hangs the object on the
 * focus point, `Show` switches the camera on, and `Hide` switches it off but keeps everything.
 * `Release` drops the texture, so a later `Show` makes another.
 */
#include "infrastructure/ui/inspector/UITextureRenderer.h"

#include "infrastructure/content/ContentManager.h"
#include "infrastructure/ui/inspector/UICameraPool.h"

namespace Infrastructure {

using namespace Engine;

UITextureRendererArgs UITextureRendererArgs::GetDefault(int layer) {
    CheckIndex(layer, Layers::COUNT);
    CameraEntry camera = ContentManager::Get<CameraEntry>(std::string(CameraType::UI_OBJECT_INSPECTION));
    // Adds the layer to what the entry's camera sees already: layer 5 sets 1 << 5, which is 32.
    // The entry is a copy, so the one in content keeps its mask.
    camera.cullingMask.bits |= 1u << layer;
    return {.camera = camera, .layer = layer};
}

Camera& UITextureRenderer::GetCamera() {
    if (!_camera) {
        _camera = UICameraPool::Get();
        CameraExt::Setup(*_camera, _args.camera);
    }
    return *_camera;
}

Transform& UITextureRenderer::FocusPoint() {
    if (!_focusPoint) {
        _focusPoint = SceneObject::Create(FOCUS_NAME, &GetCamera().GetTransform());
        _focusPoint->GetTransform().SetLocalPosition({0, 0, 5});
    }
    return _focusPoint->GetTransform();
}

void UITextureRenderer::FocusTo(SceneObject& object) {
    object.GetTransform().SetParent(&FocusPoint());
    // Set after the parent, since it is measured from the focus point.
    object.GetTransform().SetLocalPosition(Vec3(0));
    object.SetLayerRecursively(_args.layer);
}

std::shared_ptr<RenderTexture> UITextureRenderer::Show() {
    if (!_texture) {
        const RenderTextureArgs& args = _args.renderTexture;
        _texture = std::make_shared<RenderTexture>(IVec2(args.size), args.depth, args.format);
        _texture->SetName("[UI] Rendered Texture");
        _texture->Create();
    }
    GetCamera().targetTexture = _texture;
    _camera->SetEnabled(true);
    return _texture;
}

void UITextureRenderer::Hide() {
    if (_camera) _camera->SetEnabled(false);
}

void UITextureRenderer::Release() {
    // Without a target it would draw over the screen.
    Hide();
    if (_camera) _camera->targetTexture = nullptr;
    if (_texture) std::exchange(_texture, nullptr)->Release();
}

// Each member is emptied as it is given up, so a second call does nothing.
void UITextureRenderer::Dispose() {
    Release();
    if (SceneObject* focusPoint = std::exchange(_focusPoint, nullptr)) {
        // The camera may have another user before the frame ends.
        focusPoint->SetActive(false);
        Destroy(focusPoint);
    }
    if (Camera* camera = std::exchange(_camera, nullptr)) UICameraPool::Release(*camera);
}

}  // namespace Infrastructure
