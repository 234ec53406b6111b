/*
 * Builds one level-up entry for each level of a character's upgrade line and adds the indexes of
 * the spells it starts with at that level.
 */
#include "game/config/meta/PlayerCharacterMetaUpgradeLineConfig.h"

#include "game/config/meta/SpellMetaUpgradeLineConfig.h"

using namespace Ostrevan;

namespace GameMeta {

std::vector<CharacterLevelUpConfig> PlayerCharacterMetaUpgradeLineConfig::CreateCharacterLevelUpConfigs() const {
    std::vector<CharacterLevelUpConfig> levels;
    for (const LevelUpConfig& levelUp : CreateLevelUpConfigs()) {
        CharacterLevelUpConfig& level = levels.emplace_back(CharacterLevelUpConfig{levelUp, {}});
        // The new entry already counts, so the first pass asks for level 1, not 0.
        for (const auto* spell : ActiveConfig(CountOf(levels)).playerCharacter.defaultSpellConfigs) {
            level.defaultSpellIndexes.push_back(Require(spell, "default spell").spellIndex);
        }
    }
    return levels;
}

}  // namespace GameMeta
