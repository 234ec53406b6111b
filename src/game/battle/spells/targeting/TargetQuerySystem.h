#pragma once

#include <vector>

#include "corvantis/world/WorldSystem.h"
#include "game/battle/spells/state/AimTargetQuery.h"

namespace GameLogic {

/// Turns each root's `AimTargetQuery` into an `AimTargetQueryResult`: one overlap, however many spells aim from it.
class TargetQuerySystem final : public Corvantis::WorldSystem {
public:
    /// What it starts with; both grow.
    static constexpr int BUFFER_COUNT = 64;
    static constexpr int BUFFER_SIZE = 32;

    void Initialize() override;
    void Update(float deltaTime) override;

private:
    void EnsureBuffers(int count);

    std::vector<std::vector<CastExt::EntityWithSqrDistance>> _buffers;
};

}  // namespace GameLogic
