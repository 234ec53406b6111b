/*
 * Pairs a day's rules with the player's claim record by index; an index outside either gives an
 * empty result.
 */
#include "game/client/RewardDayClientModel.h"

#include "game/meta/holder/GameModelHandler.h"
#include "interop/rules/GameModelConfig.h"

using namespace Ostrevan;

namespace Game {

RewardDayClientModel::RewardDayClientModel(int index)
    : _config(GameModelConfig::Current()->rewardsModelConfig), _index(index) {}

RewardClaimInfo RewardDayClientModel::Info() const {
    const auto& days = GameMeta::GameModelHandler::RequireGameModel().DailyRewardsGameModel.RewardDaysClaimInfo;
    return IsIndexOf(_index, days) ? days[_index] : RewardClaimInfo();
}

std::span<const Reward> RewardDayClientModel::Rewards() const {
    if (!IsIndexOf(_index, _config->rewardDays)) return {};
    // The claim info is reverted first so that a day already claimed still shows what it gave.
    return _config->rewardDays[_index].GetRewards(Info().CreateRevertedClaimInfo()).rewards;
}

}  // namespace Game
