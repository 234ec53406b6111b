#pragma once

#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Transform.h"
#include "game/view/core/View.h"

namespace GameLogic {

/// Lifts a node over a spell's life, which the battle itself spends on the ground.
class SpellHeightView final : public View {
public:
    Engine::Handle<Engine::Transform> heightTarget;
    /// Stretched over the spell's duration.
    Engine::AnimationCurve heightCurve;

    void OnInitialize() override { OnUpdate(); }
    void OnUpdate() override;

    REFLECT(SpellHeightView, (View), heightTarget, heightCurve)
};

}  // namespace GameLogic
