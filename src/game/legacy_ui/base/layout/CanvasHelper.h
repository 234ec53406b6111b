#pragma once

#include "engine/ui/core/Canvas.h"

namespace Generic {

/// Makes the canvas on its object known through `ServiceLocator<CanvasHelper>`, and hands it the canvas camera.
class CanvasHelper final : public Engine::Component {
public:
    [[nodiscard]] Engine::Canvas& GetCanvas() const { return Require(GetComponent<Engine::Canvas>(), "canvas"); }

private:
    void Awake() override;
    void OnDestroy() override;

    Subscription _cameraArrivals;

    REFLECT(CanvasHelper, (Engine::Component))
};

}  // namespace Generic
