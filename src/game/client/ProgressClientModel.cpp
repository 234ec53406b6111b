/*
 * Looks up progress and upgrade costs by index, giving a default value when the index is out of
 * range.
 */
#include "game/client/ProgressClientModel.h"

#include "corvantis/services/ServiceLocator.h"

using namespace Ostrevan;

namespace Game {

ProgressClientModel::ProgressClientModel(int index)
    : _statInfoConfig(Corvantis::ServiceLocator<const GameLogic::StatInfoConfig>::Require()), _index(index) {}

LevelUpRequirementsConfig ProgressClientModel::UpgradeRequirements() const {
    // Entries are placed by the level one upgrades from: with 5 of them, level 3 reads entry 3,
    // and level 5 has none.
    return IsIndexOf(Level(), _requirements) ? _requirements[Level()] : LevelUpRequirementsConfig();
}

ProgressValue ProgressClientModel::Progress() const {
    const std::span<const ProgressValue> line = ProgressLine();
    return IsIndexOf(_index, line) ? line[_index] : ProgressValue();
}

}  // namespace Game
