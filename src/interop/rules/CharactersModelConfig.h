#pragma once

#include <span>
#include <vector>

#include "interop/rules/ProgressLineConfig.h"
#include "interop/rules/SubModelConfig.h"

namespace Ostrevan {

struct CharacterLevelUpConfig : LevelUpConfig {
    /// The character's own spells at this level.
    std::vector<int> defaultSpellIndexes;

    [[nodiscard]] bool ModelEquals(const CharacterLevelUpConfig& other) const {
        return LevelUpConfig::ModelEquals(other) && defaultSpellIndexes == other.defaultSpellIndexes;
    }

    REFLECT(CharacterLevelUpConfig, (LevelUpConfig), defaultSpellIndexes)
};

struct CharacterValueConfig : ProgressValueConfigOf<CharacterLevelUpConfig> {
    /// The size of its deck. `ModelEquals` does not look at it.
    int maxSpells = 0;

    /// Empty for a level that it does not have.
    [[nodiscard]] std::span<const int> DefaultSpellsAt(int level) const;

    /// Refuses a deck size that no model could be given.
    void OnAfterDeserialize() const;
    REFLECT(CharacterValueConfig, (ProgressValueConfigOf), maxSpells)
};

struct SelectionConfig {
    /// The default squad; its length is the number of slots.
    std::vector<int> selectionIndexes;

    /// The squad under new rules: the old members that remain, else the default squad, else the first unlocked
    /// characters. Unlocks whom it selects.
    [[nodiscard]] SelectionData LoadSelection(const BaseSelectionProgressLineModel& old,
                                              ProgressLineData& newProgressLine,
                                              const ProgressLineConfig<CharacterValueConfig>& config) const;

    [[nodiscard]] bool ModelEquals(const SelectionConfig& other) const {
        return selectionIndexes == other.selectionIndexes;
    }

    REFLECT(SelectionConfig, (), selectionIndexes)
};

class CharactersModelConfig final : public NamedSubModelConfig<CharactersModelConfig, CharactersGameModel> {
public:
    SelectionConfig selectionConfig;
    ProgressLineConfig<CharacterValueConfig> progressLine;

    /// A character's own spells at its present level; empty for one that is locked or unknown.
    [[nodiscard]] std::span<const int> DefaultSpellsOf(const GameModel& model, int characterIndex) const;
    /// The first squad member whose own spell it is, or `NO_INDEX`.
    [[nodiscard]] int GetCharacterIndex_BySpellIndex(const GameModel& model, int spellIndex) const;

    [[nodiscard]] bool ModelEquals(const CharactersModelConfig& other) const {
        return selectionConfig.ModelEquals(other.selectionConfig) && progressLine.ModelEquals(other.progressLine);
    }

private:
    void UpdateModel(GameModel& model, CharactersGameModel& characters) const override;

    REFLECT(CharactersModelConfig, (SubModelConfig), selectionConfig, progressLine)
};

}  // namespace Ostrevan
