/*
 * Both selectors pass themselves whole to the battle's `PlayerUpgradeStatePart`, which has a
 * separate entry point for each kind of choice.
 */
#include "game/battle/upgrades/UpgradeSelector.h"

#include "game/battle/upgrades/PlayerUpgradeStatePart.h"

using Corvantis::ServiceLocator;

namespace GameLogic {

void UpgradeSelector::Select() const {
    ServiceLocator<PlayerUpgradeStatePart>::Require().SetupUpgrade(*this);
}

void UpgradePropertySelector::Select() const {
    ServiceLocator<PlayerUpgradeStatePart>::Require().SetupUpgradeProperty(*this);
}

}  // namespace GameLogic
