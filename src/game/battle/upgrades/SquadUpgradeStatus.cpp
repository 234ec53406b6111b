/*
 * Adds the upgrade's stat changes to the characters alive at the moment of the pick; those created
 * later get them through the replay in `SetupFullUpgrade`.
 */
#include "game/battle/upgrades/SquadUpgradeStatus.h"

#include "game/battle/squad/PlayerStatePart.h"
#include "game/config/upgrades/CoreUpgradeConfig.h"

using namespace Corvantis;

namespace GameLogic {

const IUpgradeConfig& SquadUpgradeStatus::UpgradeConfig() const {
    return _config;
}

void SquadUpgradeStatus::ExecuteUpgrade(const ICoreUpgradeConfig& coreUpgradeConfig) {
    const StatsContext context;
    for (const Entity character : ServiceLocator<PlayerStatePart>::Require().squadData.aliveCharacters) {
        coreUpgradeConfig.StatsChanges().AddOrCreate(character, context);
    }
}

}  // namespace GameLogic
