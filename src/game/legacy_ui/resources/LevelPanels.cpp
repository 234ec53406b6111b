/*
 * Fills two panels from the rules and configs of the current level, each time they are enabled.
 * Both get the level from `CurrentLevelRules`, empty their allocator, add an item for each thing
 * to show, and light the optional highlight if any item was added. The rewards come from the
 * level's rules, while the resources are gathered from the objects that its generator spawns.
 */
#include "game/legacy_ui/resources/LevelPanels.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/interactions/InteractionActions.h"
#include "game/config/levels/InteractionObjectGeneratorConfig.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/RewardsMetaSettingsConfig.h"
#include "game/legacy_ui/resources/ProgressQueries.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/model/GameModel.h"
#include "interop/rules/LocationLevelsModelConfig.h"
#include "runtime/core/OrderedMap.h"

using namespace Corvantis;
using namespace GameLogic;
using namespace GameMeta;
using namespace Ostrevan;

namespace GameUI {
namespace {

const LocationLevelConfig& CurrentLevelRules() {
    return At(LocationLevelsModelConfig::Current().locationLevels, ProgressQueries::CurrentLevelIndex());
}

// Each resource is in the set once, however many objects give it. Objects without a config and
// actions other than picking up resources are passed over, and a level without a generator gives
// an empty set.
OrderedSet<const ResourceConfig*> ResourcesOf(const LevelConfig& level) {
    OrderedSet<const ResourceConfig*> resources;
    const InteractionObjectGeneratorConfig* generator = level.levelData.interactionObjectGeneratorConfig;
    if (!generator) return resources;

    for (const InteractionObjectSpawnData& object : generator->interactionObjects) {
        if (!object.objectConfig) continue;
        for (const auto& action : object.objectConfig->interaction.InteractionActions()) {
            const auto* pickUp = dynamic_cast<const InteractionActions::PickUpResources*>(action.get());
            if (pickUp && pickUp->resource.config) resources.Add(pickUp->resource.config);
        }
    }
    return resources;
}

}  // namespace

void VictoryRewardPanelHelper::OnEnable() {
    const int passedCount = GameModelHandler::RequireGameModel().LocationLevelsGameModel.PassedLevelsCount;
    // Levels count from 0, so the passed count is the index of the first level not yet won: with 3
    // passed, level 3 gives `firstWinRewards` and level 2 `winRewards`.
    const bool isFirstWin = ProgressQueries::CurrentLevelIndex() == passedCount;
    const LocationLevelConfig& level = CurrentLevelRules();
    const auto& types = ServiceLocator<const RewardsMetaSettingsConfig>::Require().rewardTypeList;

    rewardAllocator.SetupLenght(0);
    for (const Reward& reward : isFirstWin ? level.firstWinRewards : level.winRewards) {
        // A reward of a type that is not in the list gets no icon, and so does not light the
        // highlight either.
        if (const RewardConfig* type = types.Find(reward.rewardTypeId)) {
            rewardAllocator.Allocate().Show(type->icon, reward.rewardEvent->Count());
        }
    }
    if (showRewardsHighlight) showRewardsHighlight->Highlight(rewardAllocator.Length() > 0);
}

void CurrentLevelResourcePanelHelper::OnEnable() {
    const LevelConfig& level =
        ServiceLocator<const LevelSettingsConfig>::Require().levelList.Get(CurrentLevelRules().levelId);

    resourceAllocator.SetupLenght(0);
    for (const ResourceConfig* resource : ResourcesOf(level)) resourceAllocator.Allocate().SetSprite(resource->icon);
    // `CountIconHelper::Show` activates its own object, but these are plain images, so they are
    // activated together here.
    resourceAllocator.SetActiveAll();
    if (showResourcesHighlight) showResourcesHighlight->Highlight(resourceAllocator.Length() > 0);
}

}  // namespace GameUI
