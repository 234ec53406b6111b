#pragma once

#include "engine/scene/Component.h"

namespace Generic {

/// Keeps its object parallel to the picture of the scene camera, if there is one.
class StaringToCameraHelper final : public Engine::Component {
    void Start() override { FaceCamera(); }
    void LateUpdate() override { FaceCamera(); }

    void FaceCamera() const;

    REFLECT(StaringToCameraHelper, (Engine::Component))
};

}  // namespace Generic
