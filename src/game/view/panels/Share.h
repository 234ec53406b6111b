#pragma once

#include "corvantis/world/Entity.h"
#include "game/battle/stats/StatsContext.h"

/// How full a bar is.
namespace GameLogic::Share {

/// From 0 to 1; 0 when there is no whole to speak of.
[[nodiscard]] inline float Of(float part, float whole) {
    return whole > 0 ? Clamp01(part / whole) : 0;
}

[[nodiscard]] inline float Of(const LimitedStat& stat) {
    return Of(stat.value, stat.maxValue.Value());
}

[[nodiscard]] inline float OfHealth(Corvantis::Entity entity) {
    return Of(StatsContext().Read(entity, StatType::Health).limitedStat);
}

}  // namespace GameLogic::Share
