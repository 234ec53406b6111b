#pragma once

#include "corvantis/world/DestroyStatePart.h"
#include "corvantis/world/WorldSystemGroup.h"

namespace GameLogic {

/// An entity that is killed in one tick is destroyed in the next.
class DestroySystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override {
        Corvantis::ServiceLocator<Corvantis::DestroyStatePart>::Require().AdvanceTick(deltaTime);
    }
};

class DestroySystemGroup final : public Corvantis::WorldSystemGroup {
public:
    void Initialize() override { AddSystem<DestroySystem>(); }
};

}  // namespace GameLogic
