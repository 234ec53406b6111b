/*
 * Reads the player's resources from the current game model and the rules in force, with the
 * settings, kept from construction, telling which resource is the hard currency for statistics.
 */
#include "game/meta/legacy/MetaGame_InventoryManager.h"

#include "game/config/meta/ResourcesMetaSettingsConfig.h"

namespace GameMeta {

using namespace Ostrevan;
using Corvantis::ServiceLocator;

MetaGame_InventoryManager::MetaGame_InventoryManager()
    : _settings(&ServiceLocator<const ResourcesMetaSettingsConfig>::Require()) {}

const InventoryGameModel& MetaGame_InventoryManager::GetInventoryGameModel() const {
    return GetGameModel().InventoryGameModel;
}

const InventoryModelConfig& MetaGame_InventoryManager::InventoryConfig() const {
    return ServiceLocator<const InventoryModelConfig>::Require();
}

int MetaGame_InventoryManager::GetStatisticHardCurrencyCount() const {
    const ResourceConfig* currency = _settings->statisticHardCurrency;
    // Both checks come before the read, which needs a valid index; a result of 0 is therefore a
    // count from the model.
    if (!currency || currency->resourceIndex < 0) return -1;
    return GetInventoryGameModel().ReadResource(currency->resourceIndex).Count;
}

}  // namespace GameMeta
