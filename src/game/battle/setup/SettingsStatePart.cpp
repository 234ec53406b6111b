/*
 * Works out what a battle starts with: the level, the squad and the spells it may learn.
 * Initialize picks the level and registers its configs, then takes one of two paths. A showcase
 * adds one character and one spell from the settings; a normal battle fills playerSquad from the
 * player's slots, then adds the deck spells for each member. Indexes into the rules also index the
 * player's progress, while a gameConfigId from the rules finds the matching config.
 */
#include "game/battle/setup/SettingsStatePart.h"

#include <algorithm>
#include <limits>

#include "corvantis/services/QLog.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/rules/GameModelConfig.h"

using namespace Corvantis;
using namespace GameMeta;
using namespace Ostrevan;

namespace GameLogic {

namespace {

const GameModel& Model() {
    return GameModelHandler::RequireGameModel();
}

template <class TConfig>
void ReplaceConfig(const TConfig* config) {
    ServiceLocator<const TConfig>::ReplaceService(config);
}

}  // namespace

SettingsStatePart::SpellInfo SettingsStatePart::SpellInfo::Create(const SpellMetaUpgradeLineConfig& spell,
                                                                  int metaLevel, int squadIndex, bool isDefault) {
    const auto& upgrades = spell.upgradeLine.upgrades;
    // Levels count from 1. With 5 upgrades, level 0 becomes 1 and level 9 becomes 5. With no
    // upgrades the result is 0, which this order of min and max allows, whereas std::clamp
    // requires its lower bound not to exceed the upper.
    const int level = std::min(std::max(metaLevel, 1), CountOf(upgrades));
    // A line without upgrades sets no limit, and testing for that first keeps level 0 from
    // indexing at -1.
    const int maxCoreLevel = upgrades.empty() ? std::numeric_limits<int>::max() : upgrades[level - 1].maxCoreLevel;
    return {&spell, level, maxCoreLevel, squadIndex, isDefault};
}

std::string SettingsStatePart::SpellInfo::ToString() const {
    return Text::Format("{0} lvl={1}, charIdx={2}, default={3}", Require(Require(spell).upgradeLine.config).Name(),
                        metaLevel, squadIndex, isDefault);
}

const LevelConfig& SettingsStatePart::GetLevelToLoad() {
    // A level named in the settings wins even in a showcase, so the showcase level is used just
    // when none is named.
    const LevelConfig* step = TryGetNextLevelStep();
    return step ? *step : GetLevelConfigFromMeta();
}

const LevelConfig* SettingsStatePart::TryGetNextLevelStep() {
    return ServiceLocator<GameWorldSettings>::Instance().levelToLoad;
}

const LevelConfig& SettingsStatePart::GetLevelConfigFromMeta() {
    const auto& settings = ServiceLocator<const LevelSettingsConfig>::Require();
    // The world is tested first, so that without one the showcase setting is not consulted and the
    // player's progress decides.
    if (World::Instance() && ServiceLocator<GameWorldSettings>::Instance().IsShowCaseMode())
        return Require(settings.showCaseConfig, "showcase level");

    const LocationLevelsGameModel& levels = Model().LocationLevelsGameModel;
    const int index = levels.ActiveLevel ? levels.ActiveLevel->ActiveLevelIndex : levels.SelectedLevelIndex;
    // The index is a place in the rules' list, and the levelId found there picks the config, so
    // the two lists need not share an order.
    return settings.levelList.Get(At(LocationLevelsModelConfig::Current().locationLevels, index).levelId);
}

void SettingsStatePart::Initialize() {
    InitializeLevel();
    // A showcase ends here, so the player's slots and decks add nothing to it.
    if (const auto showCase = ServiceLocator<GameWorldSettings>::Instance().spellShowCaseContext)
        return InitializeShowCase(*showCase);
    InitializeSquad();
    // Must follow InitializeSquad, because it walks the squad built there.
    InitializeSquadDecks();
}

void SettingsStatePart::InitializeLevel() {
    const LevelConfig& level = GetLevelToLoad();
    ReplaceConfig(&level);
    ReplaceConfig(level.levelData.mobGeneratorConfig);
    ReplaceConfig(level.levelData.playerExperienceConfig);
    ReplaceConfig(level.levelData.interactionObjectGeneratorConfig);
    ReplaceConfig(level.levelData.location);
    QLog::LogFormat(this, "Loaded level: [{0}.", level.Name());
}

void SettingsStatePart::InitializeShowCase(const SpellShowCaseContext& showCase) {
    // The character takes its level from the player's own progress, whereas the spell's level
    // comes from the settings.
    const int squadIndex = AddCharacter(0, showCase.characterSelectedIndex);
    allAvailableSpells.Add(
        SpellInfo::Create(Require(showCase.metaUpgradeLine, "spell"), showCase.spellMetaLevel, squadIndex, true));
}

void SettingsStatePart::InitializeSquad() {
    const auto& rules = CharactersModelConfig::Current();
    const std::span<const int> slots = Model().CharactersGameModel.Slots();
    for (int slot = 0; slot < CountOf(slots); ++slot) {
        const int character = slots[slot];
        // A negative value marks an empty slot and must be ruled out before the lookup. If no
        // character is hidden, slots of 2, -1, 0 give squad index 0 to character 2 and squad index
        // 1 to character 0, whose slotIndex stays 2.
        if (character < 0 || At(rules.progressLine.progressValueConfigs, character).hide) continue;
        const int squadIndex = AddCharacter(slot, character);
        // These go in with isDefault false, just like the deck spells.
        AddSpells(rules.DefaultSpellsOf(Model(), character), squadIndex, "Add spell {0}");
    }
}

void SettingsStatePart::InitializeSquadDecks() {
    const std::span<const CharacterSpellValue> decks = Model().SpellsGameModel.Decks();
    for (int squadIndex = 0; squadIndex < playerSquad.Count(); ++squadIndex) {
        // Decks are stored by character, not by slot or squad index, so the lookup goes through
        // characterIndex.
        AddSpells(At(decks, playerSquad[squadIndex].characterIndex).SelectedSpellModelIndexes, squadIndex,
                  "Add decks spell {0}");
    }
}

int SettingsStatePart::AddCharacter(int slotIndex, int characterIndex) {
    const int configId =
        At(CharactersModelConfig::Current().progressLine.progressValueConfigs, characterIndex).gameConfigId;
    const auto& line = ServiceLocator<const PlayerCharactersMetaSettingsConfig>::Require().characterList.Get(configId);
    const std::span<const ProgressValue> progress = Model().CharactersGameModel.Progress();
    playerSquad.Add(
        {slotIndex, characterIndex, line.upgradeLine.CreateCumulativeUpgrade(At(progress, characterIndex).Level)});
    // The index of the entry just added. It stays valid for the spells that refer to it as long as
    // playerSquad is not reordered.
    return playerSquad.Count() - 1;
}

void SettingsStatePart::AddSpells(std::span<const int> spellIndexes, int squadIndex, std::string_view logFormat) {
    const auto& rules = SpellsModelConfig::Current();
    const std::span<const ProgressValue> progress = Model().SpellsGameModel.Progress();
    for (const int spellIndex : spellIndexes) {
        // Tested before the lookup, since an empty place holds a negative index.
        if (spellIndex < 0) continue;
        const SpellValueConfig& rule = At(rules.progressLine.progressValueConfigs, spellIndex);
        if (rule.hide) continue;

        const auto& line = ServiceLocator<const SpellMetaSettingsConfig>::Require().spellList.Get(rule.gameConfigId);
        // The level from the progress goes in as it is; Create brings it within the line's
        // upgrades.
        allAvailableSpells.Add(SpellInfo::Create(line, At(progress, spellIndex).Level, squadIndex, false));
        QLog::LogFormat(this, logFormat, allAvailableSpells.Last().ToString());
    }
}

}  // namespace GameLogic
