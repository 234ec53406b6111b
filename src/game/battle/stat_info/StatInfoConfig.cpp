/*
 * Publishes the config as a service and builds single menu rows from it.
 */
#include "game/battle/stat_info/StatInfoConfig.h"

#include "corvantis/services/ServiceLocator.h"

namespace GameLogic {

void StatInfoConfig::RegisterAsService() const {
    Corvantis::ServiceLocator<const StatInfoConfig>::Register(this);
}

void StatInfoConfig::UnRegisterAsService() const {
    Corvantis::ServiceLocator<const StatInfoConfig>::UnRegister(this);
}

StatInfoData StatInfoConfig::RowOf(StatType statType, ModifiableValue modifier, ModifiableValue change) const {
    // The change is combined before `Value()` is taken: 10 that becomes 12 gives a delta of 2.
    return {statType, &statsInfo[statType].value, modifier.Value(), (modifier + change).Value() - modifier.Value()};
}

}  // namespace GameLogic
