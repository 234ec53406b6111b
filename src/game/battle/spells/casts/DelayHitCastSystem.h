#pragma once

#include <vector>

#include "corvantis/world/WorldSystem.h"
#include "game/battle/spells/casts/DamageHitSpellCast.h"

namespace GameLogic {

/// Lands delayed hits in the first update that reaches their time.
class DelayHitCastSystem final : public Corvantis::WorldSystem {
public:
    static constexpr int HITS_CAPACITY = 128;

    void Initialize() override;
    void Update(float deltaTime) override;

    /// `endTime` is world time. Of two hits with the same, the newer lands first.
    void ScheduleHitCast(float endTime, const DelayHitCastData& data);

private:
    // Side by side, earliest first.
    std::vector<float> _times;
    std::vector<DelayHitCastData> _hitCasts;
};

}  // namespace GameLogic
