#pragma once

#include <optional>
#include <span>

#include "interop/events/ChangeResourceExt.h"
#include "interop/rules/ProgressLineConfig.h"

/// The rules of levels, alike for characters and spells. After a sign-in the model and the rules can differ in length,
/// so an index must be inside both.
namespace Ostrevan {
namespace UpgradeEventsExt {

/// Refuses a value at its highest level, and a `count` that would take the level below 0 or past 32 bits.
template <class TValue>
[[nodiscard]] bool TryUpgradeLevel(std::span<const ProgressValue> progress, const ProgressLineConfig<TValue>& config,
                                   int index, int count) {
    const TValue* entry = config.Find(index);
    if (!entry || !IsIndexOf(index, progress) || entry->hide || progress[index].Level >= entry->MaxLevel())
        return false;
    const std::optional<int> level = CheckedAdd(progress[index].Level, count);
    return level && *level >= 0;
}

/// Adds levels, up to the highest, and clears the experience.
template <class TValue>
void ExecuteUpgradeLevel(ProgressLineData& line, const ProgressLineConfig<TValue>& config, int index, int count) {
    ProgressValue& value = At(line.Values, index);
    value.Level = std::min(SaturatingAdd(value.Level, count), At(config.progressValueConfigs, index).MaxLevel());
    value.Experience = 0;
}

/// Also unlocks the own spells of every level passed through.
void ExecuteUpgradeCharacterLevel(GameModel& model, int index, int count);
void ExecuteUpgradeSpellLevel(GameModel& model, int index, int count);

}  // namespace UpgradeEventsExt

namespace PurchaseExt {

template <class TValue>
[[nodiscard]] bool TryPurchaseLevel(const GameModel& model, std::span<const ProgressValue> progress,
                                    const ProgressLineConfig<TValue>& config, int index) {
    if (!UpgradeEventsExt::TryUpgradeLevel(progress, config, index, 1)) return false;
    const ProgressValue& value = progress[index];
    const TValue& entry = config.progressValueConfigs[index];
    if (value.Level < 0 || (value.Level == 0 && entry.purchaseLocked)) return false;

    const LevelUpRequirementsConfig& needs = entry.levelUpConfigs[value.Level].requirements;
    return value.Experience >= needs.experienceToNextLevel &&
           ChangeResourceExt::TrySpendResources(model.InventoryGameModel, needs.resourcesToNextLevel.resources);
}

void ExecutePurchaseCharacterLevel(GameModel& model, int index);
void ExecutePurchaseSpellLevel(GameModel& model, int index);

}  // namespace PurchaseExt
}  // namespace Ostrevan
