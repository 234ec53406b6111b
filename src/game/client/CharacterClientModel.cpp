/*
 * Gives screens a read-only look at one character by joining two sources: its progress in the
 * current game model and its upgrade line in the meta settings. The model is asked again on each
 * call, while the settings are looked up once, on construction.
 */
#include "game/client/CharacterClientModel.h"

#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/CharacterEvents.h"

using namespace GameLogic;
using namespace GameMeta;
using namespace Ostrevan;

namespace Game {

CharacterClientModel::CharacterClientModel(int index)
    : ProgressClientModel(index, CharactersModelConfig::Current().progressLine),
      _settings(Corvantis::ServiceLocator<const PlayerCharactersMetaSettingsConfig>::Require()) {}

// Tries the same event that `CharacterService::Upgrade` sends, so the answer and the purchase go
// by the same rules.
bool CharacterClientModel::HasUpgrade() const {
    return PurchaseCharacterLevelEvent(Index()).Try(GameModelHandler::RequireGameModel());
}

const PlayerCharacterMetaUpgradeLineConfig* CharacterClientModel::MetaUpgradeLine() const {
    return _settings.characterList.Find(GameConfigId());
}

const PlayerCharacterConfig& CharacterClientModel::MetaConfig() const {
    // Configs are asked for from level 1 up, so a character at level 0 shows that of level 1, and
    // one at level 4 its own.
    return Require(MetaUpgradeLine()).upgradeLine.GetConfig(std::max(Level(), 1));
}

const ViewTemplate& CharacterClientModel::GetViewTemplate() const {
    return MetaConfig().playerCharacter.characterConfig.view;
}

std::vector<StatInfoData> CharacterClientModel::CollectStats(int level) const {
    return ToRows(Require(MetaUpgradeLine()).CreateStatsUpgradeInfo(std::max(level, 1), true));
}

// This is a view into the model in force, not a copy. Fetch it anew instead of keeping it, as
// another model may be installed.
std::span<const ProgressValue> CharacterClientModel::ProgressLine() const {
    return GameModelHandler::RequireGameModel().CharactersGameModel.Progress();
}

}  // namespace Game
