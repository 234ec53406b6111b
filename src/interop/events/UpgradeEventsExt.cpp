/*
 * Raises the levels of characters and spells, and charges for the bought ones. A purchase looks up
 * its costs, runs the same upgrade as a grant with a count of 1, then spends. Nothing here calls
 * the Try functions, so callers have to check first.
 */
#include "interop/events/UpgradeEventsExt.h"

#include "interop/rules/CharactersModelConfig.h"
#include "interop/rules/SpellsModelConfig.h"

namespace Ostrevan {
namespace {

void UnlockSpell(SpellsGameModel& spells, int index) {
    const SpellValueConfig* spell = SpellsModelConfig::Current().progressLine.Find(index);
    // Progress() is empty when ProgressLine is absent, so passing this test also makes the access
    // below valid.
    if (!spell || spell->MaxLevel() == 0 || !IsIndexOf(index, spells.Progress())) return;
    int& level = spells.ProgressLine->Values[index].Level;
    if (level <= 0) ++level;
}

template <class TValue>
std::span<const ResourceCost> NextLevelCosts(std::span<const ProgressValue> progress,
                                             const ProgressLineConfig<TValue>& config, int index) {
    // The present level picks the entry: at level 2, entry 2 holds the costs of reaching 3.
    const auto& levels = At(config.progressValueConfigs, index).levelUpConfigs;
    return At(levels, At(progress, index).Level).requirements.resourcesToNextLevel.resources;
}

}  // namespace

void UpgradeEventsExt::ExecuteUpgradeCharacterLevel(GameModel& model, int index, int count) {
    const auto& config = CharactersModelConfig::Current().progressLine;
    ProgressLineData& line = Require(model.CharactersGameModel.ProgressLine);
    ExecuteUpgradeLevel(line, config, index, count);

    const int reached = line.Values[index].Level;
    // Walks back over `count` levels, but not below 1: going from 2 to 4 with a count of 2 visits
    // 4 and 3. If the highest level cut the gain short, lower levels are visited again, where
    // spells already unlocked keep their level.
    for (int level = reached; level >= 1 && reached - level < count; --level) {
        for (const int spell : config.progressValueConfigs[index].DefaultSpellsAt(level))
            UnlockSpell(model.SpellsGameModel, spell);
    }
}

void UpgradeEventsExt::ExecuteUpgradeSpellLevel(GameModel& model, int index, int count) {
    ExecuteUpgradeLevel(Require(model.SpellsGameModel.ProgressLine), SpellsModelConfig::Current().progressLine, index,
                        count);
}

void PurchaseExt::ExecutePurchaseCharacterLevel(GameModel& model, int index) {
    // Read before the upgrade, since the raised level would pick the next level's costs.
    const auto costs =
        NextLevelCosts(model.CharactersGameModel.Progress(), CharactersModelConfig::Current().progressLine, index);
    UpgradeEventsExt::ExecuteUpgradeCharacterLevel(model, index, 1);
    ChangeResourceExt::ExecuteSpendResources(model, costs);
}

void PurchaseExt::ExecutePurchaseSpellLevel(GameModel& model, int index) {
    const auto costs =
        NextLevelCosts(model.SpellsGameModel.Progress(), SpellsModelConfig::Current().progressLine, index);
    UpgradeEventsExt::ExecuteUpgradeSpellLevel(model, index, 1);
    ChangeResourceExt::ExecuteSpendResources(model, costs);
}

}  // namespace Ostrevan
