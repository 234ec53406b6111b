#pragma once

#include <vector>

#include "game/config/meta/ConfigList.h"
#include "game/config/meta/ResourceConfig.h"

namespace GameLogic {
struct LevelConfig;
}

namespace GameMeta {

struct LevelSettingsConfig final : Engine::Asset {
    /// Where a spell is shown off.
    const GameLogic::LevelConfig* showCaseConfig = nullptr;
    int passedLevelsCount = 0;
    /// The share of a run's collected resources that a defeat takes.
    float loseLevelPenalty = 0;
    /// The map, in order. A level of several steps is listed by its first.
    std::vector<const GameLogic::LevelConfig*> levelConfigs;
    /// The price of the first, second, … refresh or revive of a run; there are no more than prices.
    std::vector<ResourceCostList> refreshSpellsCostList;
    std::vector<ResourceCostList> reviveCostList;
    ConfigList<GameLogic::LevelConfig> levelList;

    REFLECT(LevelSettingsConfig, (Engine::Asset), showCaseConfig, passedLevelsCount, loseLevelPenalty, levelConfigs,
            refreshSpellsCostList, reviveCostList, levelList)
};

}  // namespace GameMeta
