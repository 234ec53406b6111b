#pragma once

#include "engine/scene/Transform.h"
#include "game/view/effects/EffectBase.h"

namespace GameLogic {

/// Leaves nodes behind in the world, where they stay visible after their view is hidden, and then puts them back.
class SetWorldParentEffect final : public EffectBaseOf<Engine::Transform> {
public:
    void Initialize() override;
    void BeginTransition() override;
    void EndTransition() override;

private:
    struct RestoreData {
        Engine::Handle<Engine::Transform> parent;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    std::vector<RestoreData> _restoreData;

    REFLECT(SetWorldParentEffect, (EffectBaseOf<Engine::Transform>))
};

}  // namespace GameLogic
