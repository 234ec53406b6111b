#include "game/view/avatars/ShowCaseImage.h"

#include "engine/ui/graphics/RawImage.h"
#include "infrastructure/cameras/SceneCamera.h"
#include "runtime/core/Convert.h"

using namespace Engine;

namespace GameLogic {

void ShowCaseImage::OnDisable() {
    // It keeps its texture: the demonstration takes a frame or two to end, and must not flash over the menu meanwhile.
    if (_camera) _camera->SetEnabled(false);
}

void ShowCaseImage::LateUpdate() {
    const auto* sceneCamera = Infrastructure::SceneCamera::Instance();
    if (!sceneCamera || sceneCamera->GetCamera().isMain) return;

    RawImage& image = Require(GetComponent<RawImage>(), "raw image");
    const Vec2 pixels = image.GetRectTransform().ScreenRect().Size();
    const IVec2 size = glm::max(IVec2(Saturate(pixels.x), Saturate(pixels.y)), 1);
    if (!_texture || _texture->Size() != size) {
        _texture = std::make_shared<RenderTexture>(size);
        image.SetTexture(_texture);
    }
    _camera = sceneCamera->sceneCamera;
    _camera->targetTexture = _texture;
    _camera->SetEnabled(true);
}

}  // namespace GameLogic
