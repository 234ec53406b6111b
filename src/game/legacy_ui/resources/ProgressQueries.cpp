/*
 * Answers questions about the player's progress straight from the game model and the inventory,
 * storing nothing between calls. The run's answers all start from `ActiveLevel`, whose null result
 * selects the fallback.
 */
#include "game/legacy_ui/resources/ProgressQueries.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/meta/legacy/MetaGame_InventoryManager.h"
#include "interop/model/GameModel.h"
#include "interop/rules/InventoryModelConfig.h"

using namespace Corvantis;
using namespace GameMeta;
using Ostrevan::IsIndexOf;

namespace GameUI::ProgressQueries {

const Ostrevan::ActiveLevel* ActiveLevel() {
    const auto& run = GameModelHandler::RequireGameModel().LocationLevelsGameModel.ActiveLevel;
    // Points into the model itself, not to a copy, so it must not outlive the model.
    return run ? &*run : nullptr;
}

int CurrentLevelIndex() {
    const auto* run = ActiveLevel();
    return run ? run->ActiveLevelIndex
               : GameModelHandler::RequireGameModel().LocationLevelsGameModel.SelectedLevelIndex;
}

int EarnedExperience(int slotIndex) {
    const auto* run = ActiveLevel();
    return run && IsIndexOf(slotIndex, run->CharactersRewardExperience) ? run->GetCharacterRewardExperience(slotIndex)
                                                                        : 0;
}

const ResourceConfig* ListedResource(int resourceIndex, EnumMask<ResourceType> types) {
    const auto& inventory = ServiceLocator<MetaGame_InventoryManager>::Get();
    const auto& rules = inventory.InventoryConfig().resources;
    // The range is checked first, since the rule is read by that index. An index outside the list
    // gives null, just as a hidden resource does.
    if (!IsIndexOf(resourceIndex, rules) || rules[resourceIndex].hide) return nullptr;

    const ResourceConfig& config =
        inventory.GetResourcesMetaSettingsConfig().GetResourceConfig(rules[resourceIndex].gameConfigId);
    return types.Has(config.GetResourceType()) ? &config : nullptr;
}

int OwnedCount(int resourceIndex) {
    // Makes no range check of its own, so the caller should have a valid index, such as one that
    // `ListedResource` accepted.
    return ServiceLocator<MetaGame_InventoryManager>::Get().GetInventoryGameModel().ReadResource(resourceIndex).Count;
}

}  // namespace GameUI::ProgressQueries
