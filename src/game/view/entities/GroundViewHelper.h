#pragma once

#include "engine/render/scene/Renderer.h"

namespace GameLogic {

/// Carries the ground plane along under the camera, and slides its texture so that it seems to stay. It is a service
/// from its waking to its destruction.
class GroundViewHelper final : public Engine::Component {
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    Engine::Handle<Engine::Renderer> _renderer;
    Vec2 _tiling;

    REFLECT(GroundViewHelper, (Engine::Component))
};

}  // namespace GameLogic
