/*
 * Works out what a defeat costs, keeps level indexes in range, and compares the rules of levels
 * and fits a model to them. A refit does not lower the number of passed levels, and fits the
 * selected level to that number afterwards.
 */
#include "interop/rules/LocationLevelsModelConfig.h"

#include "interop/rules/ModelEquatable.h"

namespace Ostrevan {

bool LocationLevelConfig::ModelEquals(const LocationLevelConfig& other) const {
    return levelId == other.levelId && ListModelEquals(winRewards, other.winRewards) &&
           ListModelEquals(firstWinRewards, other.firstWinRewards);
}

int LocationLevelsModelConfig::GetPenaltyCount(int resourceCount) const {
    // With a penalty of 0.25 and 10 resources, 2.5 is rounded down to 2, and `ApplyPenalty` leaves
    // 8.
    return Saturate(loseLevelPenalty * static_cast<float>(resourceCount));
}

int LocationLevelsModelConfig::ApplyPenalty(int resourceCount) const {
    return WrappingSubtract(resourceCount, GetPenaltyCount(resourceCount));
}

int LocationLevelsModelConfig::SanitizeLevelIndex(int levelIndex) const {
    // Without levels the upper bound below would be -1, and `std::clamp` must not get one under
    // its lower bound.
    if (locationLevels.empty()) throw ArgumentException("The rules have no levels.", "levelIndex");
    return std::clamp(levelIndex, 0, CountOf(locationLevels) - 1);
}

bool LocationLevelsModelConfig::ModelEquals(const LocationLevelsModelConfig& other) const {
    return passedLevelsCount == other.passedLevelsCount && loseLevelPenalty == other.loseLevelPenalty &&
           ListModelEquals(locationLevels, other.locationLevels) && refreshSpellsCosts == other.refreshSpellsCosts &&
           reviveCharacterCosts == other.reviveCharacterCosts;
}

void LocationLevelsModelConfig::UpdateModel(GameModel&, LocationLevelsGameModel& levels) const {
    levels.PassedLevelsCount = std::max(levels.PassedLevelsCount, passedLevelsCount);
    // With 3 levels passed the greatest index is 3, the first level not yet passed; the next line
    // caps it at the last level.
    levels.SelectedLevelIndex = std::min(levels.SelectedLevelIndex, levels.PassedLevelsCount);
    if (!locationLevels.empty()) levels.SelectedLevelIndex = SanitizeLevelIndex(levels.SelectedLevelIndex);
}

}  // namespace Ostrevan
