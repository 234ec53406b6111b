#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A component that is moved on in the `Animation` phase: after the updates and tweens, before the late updates.
class AnimatedComponent : public Component {
public:
    /// `deltaTime` is scaled.
    virtual void Advance(float deltaTime) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(AnimatedComponent, (Component))
};

}  // namespace Engine
