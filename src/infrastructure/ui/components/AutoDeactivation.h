#pragma once

#include "engine/scene/Component.h"

namespace Infrastructure {

/// Switches its object off the first time that it turns active. Later activations stay.
class AutoDeactivation final : public Engine::Component {
    void Awake() override { GetSceneObject().SetActive(false); }

    REFLECT(AutoDeactivation, (Engine::Component))
};

}  // namespace Infrastructure
