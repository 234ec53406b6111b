#pragma once

#include <vector>

#include "interop/rules/Reward.h"
#include "interop/rules/SubModelConfig.h"

namespace Ostrevan {

struct LocationLevelConfig {
    int levelId = 0;
    std::vector<Reward> winRewards;
    /// Paid for the first victory, in place of `winRewards`.
    std::vector<Reward> firstWinRewards;

    [[nodiscard]] bool ModelEquals(const LocationLevelConfig& other) const;

    REFLECT(LocationLevelConfig, (), levelId, winRewards, firstWinRewards)
};

class LocationLevelsModelConfig final : public NamedSubModelConfig<LocationLevelsModelConfig, LocationLevelsGameModel> {
public:
    std::vector<LocationLevelConfig> locationLevels;
    /// The levels that count as passed from the start.
    int passedLevelsCount = 0;
    /// The share of a run's collected resources that a defeat takes.
    float loseLevelPenalty = 0;
    /// The price of the first, second, … refresh or revive of a run; there are no more than prices.
    std::vector<ComplexResourceCost> refreshSpellsCosts;
    std::vector<ComplexResourceCost> reviveCharacterCosts;

    /// How many a defeat takes, rounded down.
    [[nodiscard]] int GetPenaltyCount(int resourceCount) const;
    /// How many a defeat leaves.
    [[nodiscard]] int ApplyPenalty(int resourceCount) const;
    /// The nearest index of a level; throws when there are none.
    [[nodiscard]] int SanitizeLevelIndex(int levelIndex) const;

    [[nodiscard]] bool ModelEquals(const LocationLevelsModelConfig& other) const;

private:
    void UpdateModel(GameModel& model, LocationLevelsGameModel& levels) const override;

    REFLECT(LocationLevelsModelConfig, (SubModelConfig), locationLevels, passedLevelsCount, loseLevelPenalty,
            refreshSpellsCosts, reviveCharacterCosts)
};

}  // namespace Ostrevan
