#pragma once

#include "engine/scene/Transform.h"
#include "game/view/core/View.h"

namespace GameLogic {

/// Puts the view where its entity is, with its +x the way that the entity faces. It stays put once the entity is gone.
class TranslationView final : public View {
public:
    /// These get the entity's scale; without any, the root does.
    Engine::Handle<Engine::Transform> scaleTarget;
    std::vector<Engine::Handle<Engine::Transform>> scaleTargets;

    void OnInitialize() override { OnUpdate(); }
    void OnUpdate() override;

    REFLECT(TranslationView, (View), scaleTarget, scaleTargets)
};

}  // namespace GameLogic
