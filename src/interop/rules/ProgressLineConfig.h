#pragma once

#include <optional>
#include <vector>

#include "interop/model/ProgressLineData.h"
#include "interop/rules/ModelEquatable.h"
#include "interop/rules/Reward.h"

namespace Ostrevan {

struct LevelUpRequirementsConfig {
    /// 0 for spells, which are bought with resources alone.
    int experienceToNextLevel = 0;
    ComplexResourceCost resourcesToNextLevel;

    [[nodiscard]] bool ModelEquals(const LevelUpRequirementsConfig& other) const { return *this == other; }
    bool operator==(const LevelUpRequirementsConfig&) const = default;

    REFLECT(LevelUpRequirementsConfig, (), experienceToNextLevel, resourcesToNextLevel)
};

struct LevelUpConfig {
    LevelUpRequirementsConfig requirements;

    [[nodiscard]] bool ModelEquals(const LevelUpConfig& other) const { return requirements == other.requirements; }

    REFLECT(LevelUpConfig, (), requirements)
};

/// What the rules say of one character or spell.
struct ProgressValueConfig {
    int gameConfigId = 0;
    /// 0 leaves it locked.
    int levelByDefault = 0;
    /// A hidden entry cannot be levelled up or bought, is never put into the squad, and unlocks no spells.
    bool hide = false;
    /// Its first level can only be granted, not bought.
    bool purchaseLocked = false;

    [[nodiscard]] ProgressValue CreateProgressValue() const { return {gameConfigId, levelByDefault, 0}; }

    bool operator==(const ProgressValueConfig&) const = default;

    REFLECT(ProgressValueConfig, (), gameConfigId, levelByDefault, hide, purchaseLocked)
};

template <class TLevel>
struct ProgressValueConfigOf : ProgressValueConfig {
    /// Entry j describes level j + 1, and what it takes to reach it.
    std::vector<TLevel> levelUpConfigs;

    [[nodiscard]] int MaxLevel() const { return CountOf(levelUpConfigs); }

    [[nodiscard]] bool ModelEquals(const ProgressValueConfigOf& other) const {
        return ProgressValueConfig::operator==(other) && ListModelEquals(levelUpConfigs, other.levelUpConfigs);
    }

    REFLECT(ProgressValueConfigOf, (ProgressValueConfig), levelUpConfigs)
};

/// Gives the values of `fresh` the levels and experience that the same ids had in `old`, where those are higher.
void CarryProgress(const ProgressLineData& old, ProgressLineData& fresh);

/// The list of characters or of spells; the model's progress line follows its order.
template <class TValue>
struct ProgressLineConfig {
    std::vector<TValue> progressValueConfigs;

    /// Null for an index outside the list: a model may outlive the rules that shaped it.
    [[nodiscard]] const TValue* Find(int index) const {
        return IsIndexOf(index, progressValueConfigs) ? &progressValueConfigs[index] : nullptr;
    }

    /// A line that fits this list, with the progress of `progressLine`.
    [[nodiscard]] ProgressLineData UpdateData(const std::optional<ProgressLineData>& progressLine) const {
        ProgressLineData fresh;
        for (const TValue& config : progressValueConfigs) fresh.Values.push_back(config.CreateProgressValue());
        if (progressLine) CarryProgress(*progressLine, fresh);
        return fresh;
    }

    [[nodiscard]] bool ModelEquals(const ProgressLineConfig& other) const {
        return ListModelEquals(progressValueConfigs, other.progressValueConfigs);
    }

    REFLECT(ProgressLineConfig, (), progressValueConfigs)
};

}  // namespace Ostrevan
