#pragma once

#include "engine/scene/Transform.h"
#include "generic/scene/EngineExt.h"

namespace GameLogic {

/// Gives its object a world scale when it wakes and whenever it gets another parent.
class FixLossyScale final : public Engine::Component {
public:
    Vec3 lossyScale{1};

    void OnTransformParentChanged() override { Apply(); }

private:
    void Awake() override { Apply(); }
    void Apply() const { Generic::EngineExt::SetLossyScale(GetTransform(), lossyScale); }

    REFLECT(FixLossyScale, (Engine::Component), lossyScale)
};

}  // namespace GameLogic
