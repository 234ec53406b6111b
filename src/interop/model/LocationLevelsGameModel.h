#pragma once

#include <optional>
#include <vector>

#include "interop/model/ResourceId.h"
#include "runtime/core/Convert.h"
#include "runtime/core/OrderedMap.h"

namespace Ostrevan {

enum class ActiveLevelStatus { Playing, PlayerDefeated, PlayerVictory };
REFLECT_ENUM(ActiveLevelStatus, Playing, PlayerDefeated, PlayerVictory)

/// The run in progress. What it has gathered reaches the player only when it ends.
struct ActiveLevel {
    ActiveLevel() = default;
    ActiveLevel(int activeLevelIndex, int charactersCount)
        : ActiveLevelIndex(activeLevelIndex), CharactersRewardExperience(Narrow<size_t>(charactersCount)) {}

    ActiveLevelStatus Status = ActiveLevelStatus::Playing;
    int ActiveLevelIndex = 0;
    int SpellCardsRefreshCount = 0;
    int RevivesCount = 0;
    /// One entry per squad slot.
    std::vector<int> CharactersRewardExperience;
    OrderedMap<ResourceId, int> CollectedResources;

    [[nodiscard]] const OrderedMap<ResourceId, int>& ReadCollectedResources() const { return CollectedResources; }
    [[nodiscard]] int GetCharacterRewardExperience(int slotIndex) const {
        return At(CharactersRewardExperience, slotIndex);
    }
    [[nodiscard]] int GetCharactersRewardExperienceLength() const { return CountOf(CharactersRewardExperience); }

    bool operator==(const ActiveLevel&) const = default;

    static void Describe(TypeBuilder<ActiveLevel>& type);
    REFLECT(ActiveLevel, (), Status, ActiveLevelIndex, SpellCardsRefreshCount, RevivesCount, CharactersRewardExperience,
            CollectedResources)
};

struct LocationLevelsGameModel {
    int ConfigVersion = -1;
    int SelectedLevelIndex = 0;
    /// Levels are won in order, so this is also the index of the highest open one.
    int PassedLevelsCount = 0;
    std::optional<Ostrevan::ActiveLevel> ActiveLevel;

    bool operator==(const LocationLevelsGameModel&) const = default;

    REFLECT(LocationLevelsGameModel, (), ConfigVersion, SelectedLevelIndex, PassedLevelsCount, ActiveLevel)
};

}  // namespace Ostrevan
