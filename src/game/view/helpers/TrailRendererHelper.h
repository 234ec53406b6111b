#pragma once

#include "engine/render/effects/TrailRenderer.h"

namespace GameLogic {

/// Keeps a pooled object from trailing a ribbon from where it was last used.
class TrailRendererHelper final : public Engine::Component {
public:
    void OnContentLoaded() override {
        _trailRenderer = Require(GetComponent<Engine::TrailRenderer>(), "trail renderer");
    }

private:
    void OnEnable() override { _trailRenderer->Clear(); }

    Engine::Handle<Engine::TrailRenderer> _trailRenderer;

    REFLECT(TrailRendererHelper, (Engine::Component), _trailRenderer)
};

}  // namespace GameLogic
