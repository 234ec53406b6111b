#pragma once

#include <memory>
#include <vector>

#include "game/battle/stats/StatSnapshots.h"
#include "game/battle/upgrades/UpgradeSave.h"
#include "generic/tags/TagsMapping.h"

namespace GameLogic {

/// What a run takes from one step of a level into the next. It outlives the world that it was taken from.
struct BetweenLevelSave : UpgradeSave {
    int level = 0;
    float experience = 0;
    std::vector<int> aliveCharactersSquadIndices;
    /// By squad index; nothing for the dead.
    std::vector<StatGroupCopy<StatType>> stats;
    Generic::TagSet worldTags;

    /// Call it while the finished step's world still exists, and play no more of that step afterwards.
    [[nodiscard]] static std::shared_ptr<BetweenLevelSave> Save();
    /// Lays it over a battle that has just started. The dead stay dead, and the new step's own tags stay.
    void Load() const;
};

}  // namespace GameLogic
