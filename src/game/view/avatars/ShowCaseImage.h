#pragma once

#include "engine/render/scene/Camera.h"

namespace GameLogic {

/// While it is enabled, the raw image on its object shows the battle that demonstrates a spell: any scene camera that
/// is not the main one draws into it, and not onto the screen.
class ShowCaseImage final : public Engine::Component {
    void OnDisable() override;
    void LateUpdate() override;

    std::shared_ptr<Engine::RenderTexture> _texture;
    Engine::Handle<Engine::Camera> _camera;

    REFLECT(ShowCaseImage, (Engine::Component))
};

}  // namespace GameLogic
