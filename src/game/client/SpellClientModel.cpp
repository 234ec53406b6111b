/*
 * Combines a spell's rules and settings with the player's model. The index finds its progress,
 * while the config id from the rules finds its upgrade line, from which its asset and stats come.
 */
#include "game/client/SpellClientModel.h"

#include "game/client/CharacterClientModel.h"
#include "game/config/meta/PlayerCharacterMetaUpgradeLineConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/SpellEvents.h"

using namespace GameLogic;
using namespace GameMeta;
using namespace Ostrevan;

namespace Game {

SpellClientModel::SpellClientModel(int spellIndex)
    : ProgressClientModel(spellIndex, SpellsModelConfig::Current().progressLine),
      _settings(Corvantis::ServiceLocator<const SpellMetaSettingsConfig>::Require()) {}

bool SpellClientModel::HasUpgrade() const {
    // The purchase event itself is tried on the model, so the answer rests on the same conditions
    // as buying.
    return PurchaseSpellLevelEvent(Index()).Try(GameModelHandler::RequireGameModel());
}

const SpellMetaUpgradeLineConfig* SpellClientModel::MetaUpgradeLine() const {
    return _settings.spellList.Find(GameConfigId());
}

const SpellAsset& SpellClientModel::Config() const {
    return Require(Require(MetaUpgradeLine()).upgradeLine.config);
}

std::vector<StatInfoData> SpellClientModel::CollectStats(const CharacterClientModel& characterModel, int level) const {
    auto spell = Require(MetaUpgradeLine()).CreateStatsUpgradeInfo(std::max(level, 1), true);
    // The level passed in is the spell's; the caster is taken at its own current level, or 1 while
    // locked.
    const auto caster =
        Require(characterModel.MetaUpgradeLine()).CreateStatsUpgradeInfo(std::max(characterModel.Level(), 1), false);
    // The caster adds to the stats but not to the delta, so the change shown for the next level is
    // the spell's own.
    spell.stats.AddData(caster.stats);
    return ToRows(spell);
}

std::span<const ProgressValue> SpellClientModel::ProgressLine() const {
    return GameModelHandler::RequireGameModel().SpellsGameModel.Progress();
}

}  // namespace Game
