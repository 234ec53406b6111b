#pragma once

#include "engine/scene/Time.h"
#include "engine/ui/core/RectTransform.h"

namespace Generic {

/// Spins a rect in scaled time.
class RotationTween final : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> target;
    /// Counter-clockwise, in degrees a second.
    float rotationSpeed = 0;

private:
    void LateUpdate() override {
        if (target)
            target->SetLocalRotation(
                glm::normalize(target->LocalRotation() * FromEuler({0, 0, Engine::Time::DeltaTime() * rotationSpeed})));
    }

    REFLECT(RotationTween, (Engine::Component), target, rotationSpeed)
};

}  // namespace Generic
