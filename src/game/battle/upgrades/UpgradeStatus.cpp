/*
 * Takes an upgrade and keeps its stat changes in the order they came, so that they can be put on
 * an entity later. `Upgrade` leaves the applying to the subclass and does the bookkeeping itself.
 */
#include "game/battle/upgrades/UpgradeStatus.h"

#include "game/battle/squad/PlayerStatePart.h"
#include "game/config/upgrades/CoreUpgradeConfig.h"

using namespace Corvantis;

namespace GameLogic {

void UpgradeStatus::Upgrade(const ICoreUpgradeConfig& coreUpgradeConfig) {
    // If this throws, nothing is recorded and the level stays as it was.
    ExecuteUpgrade(coreUpgradeConfig);
    // Only the address is stored, so the config must outlive this status.
    RecordChanges(coreUpgradeConfig.StatsChanges());
    ++_currentCoreLevel;
}

Entity UpgradeStatus::SquadCharacter() const {
    const auto& characters = ServiceLocator<PlayerStatePart>::Require().squadData.characters;
    // While the squad is being created, the later slots are not there yet.
    return _squadIndex >= 0 && _squadIndex < characters.Count() ? characters[_squadIndex] : Entity();
}

void UpgradeStatus::ReplayChanges(Entity entity) const {
    const StatsContext context;
    for (const IStatGroupData* changes : _appliedStatChanges) changes->AddOrCreate(entity, context);
}

}  // namespace GameLogic
