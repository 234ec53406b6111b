/*
 * Describes one level by joining three sources: the rules for its id and rewards, the settings for
 * its content, and the player's count of wins for whether it is open. The level's index ties them
 * together, as it is both a place in the rules and a number to compare with that count.
 */
#include "game/client/LevelClientModel.h"

#include "game/battle/interactions/InteractionActions.h"
#include "game/config/levels/InteractionObjectGeneratorConfig.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/RewardsMetaSettingsConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/rules/GameModelConfig.h"

using namespace GameLogic;
using namespace GameMeta;
using namespace Ostrevan;
using Corvantis::ServiceLocator;

namespace Game {
namespace {

int PassedLevelsCount() {
    return GameModelHandler::RequireGameModel().LocationLevelsGameModel.PassedLevelsCount;
}

}  // namespace

LevelClientModel::LevelClientModel(int index)
    : _config(GameModelConfig::Current()->locationLevelsConfig),
      _settings(ServiceLocator<const LevelSettingsConfig>::Get()),
      _rewardSettings(ServiceLocator<const RewardsMetaSettingsConfig>::Get()),
      _index(index) {}

const LocationLevelConfig& LevelClientModel::GetLocationLevelConfig() const {
    return At(_config->locationLevels, _index);
}

const LevelConfig& LevelClientModel::Config() const {
    return _settings.levelList.Get(GetLocationLevelConfig().levelId);
}

bool LevelClientModel::IsPassed() const {
    // After 3 wins, levels 0 to 3 are open, and level 3 is the one for which IsLast holds.
    return PassedLevelsCount() >= _index;
}

bool LevelClientModel::IsLast() const {
    return PassedLevelsCount() == _index;
}

OrderedSet<const ResourceConfig*> LevelClientModel::CollectResources() const {
    OrderedSet<const ResourceConfig*> resources;
    const InteractionObjectGeneratorConfig* generator = Config().levelData.interactionObjectGeneratorConfig;
    // A level without a generator scatters nothing, which gives an empty set.
    if (!generator) return resources;

    for (const auto& spawn : generator->interactionObjects) {
        for (const auto& action : Require(spawn.objectConfig).interaction.interactionActions) {
            // Actions of other kinds are passed over. A resource offered by several objects is
            // kept once, as the result is a set.
            if (const auto* pickUp = dynamic_cast<const InteractionActions::PickUpResources*>(action.get())) {
                resources.Add(pickUp->resource.config);
            }
        }
    }
    return resources;
}

std::vector<LevelClientModel::RewardCount> LevelClientModel::CollectRewards() const {
    const LocationLevelConfig& level = GetLocationLevelConfig();
    std::vector<RewardCount> rewards;
    // The first-win rewards apply just while this is the next level to win. With index 3 they are
    // given at 3 wins; at 4 the same call returns the repeat rewards.
    for (const Reward& reward : IsLast() ? level.firstWinRewards : level.winRewards) {
        const RewardConfig* type = _rewardSettings.rewardTypeList.Find(reward.rewardTypeId);
        if (type) rewards.push_back({type, reward.rewardEvent->Count()});
    }
    return rewards;
}

}  // namespace Game
