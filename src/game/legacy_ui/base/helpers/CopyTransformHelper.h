#pragma once

#include "engine/ui/core/RectTransform.h"

namespace Generic {

/// Moves `target` to where `destination` is, and gives it the same pivot.
class CopyTransformHelper final : public Engine::Component {
public:
    /// Whether it does so whenever it is enabled.
    bool onEnable = false;
    Engine::Handle<Engine::RectTransform> destination;
    Engine::Handle<Engine::RectTransform> target;

    void Execute() const {
        target->SetPivot(destination->Pivot());
        target->SetPosition(destination->Position());
    }

private:
    void OnEnable() override {
        if (onEnable) Execute();
    }

    REFLECT(CopyTransformHelper, (Engine::Component), onEnable, destination, target)
};

}  // namespace Generic
