#pragma once

#include <optional>
#include <span>
#include <vector>

#include "interop/model/ProgressLineData.h"

namespace Ostrevan {

/// One character's deck: per slot, the index of a spell or `NO_INDEX`.
struct CharacterSpellValue {
    CharacterSpellValue() = default;
    CharacterSpellValue(int configId, int maxSpells) : GameConfigId(configId) { Update(maxSpells); }

    int GameConfigId = 0;
    std::vector<int> SelectedSpellModelIndexes;

    [[nodiscard]] int SelectedIdsLength() const { return CountOf(SelectedSpellModelIndexes); }
    /// `NO_INDEX` also for a slot that the deck does not have.
    [[nodiscard]] int GetSelectedModelIndex(int slotIndex) const;
    /// The first slot that holds `id`, or `NO_INDEX`.
    [[nodiscard]] int GetInnerIndexByModelIndex(int id) const;

    /// Cuts the deck, or fills it up with empty slots.
    void Update(int newMaxSpells) { SelectedSpellModelIndexes.resize(Narrow<size_t>(newMaxSpells), NO_INDEX); }

    bool operator==(const CharacterSpellValue&) const = default;

    static void Describe(TypeBuilder<CharacterSpellValue>& type);
    REFLECT(CharacterSpellValue, (), GameConfigId, SelectedSpellModelIndexes)
};

/// One deck per character, in the order of the rules. The queries take `NO_INDEX` for no character.
struct CharactersSpellsSelectionData {
    struct Slot {
        int slotIndex = NO_INDEX;
        int characterModelIndex = NO_INDEX;
    };

    std::vector<CharacterSpellValue> Values;

    [[nodiscard]] const CharacterSpellValue& GetValue(int characterModelIndex) const {
        return At(Values, characterModelIndex);
    }
    [[nodiscard]] CharacterSpellValue& GetValue(int characterModelIndex) { return At(Values, characterModelIndex); }
    void SetValue(int characterModelIndex, CharacterSpellValue value) {
        GetValue(characterModelIndex) = std::move(value);
    }

    [[nodiscard]] int GetSpellsAmount(int characterModelIndex, bool countEmptySlots) const;
    [[nodiscard]] int GetSpellsAmount(std::span<const int> charactersModelIndexes, bool countEmptySlots) const;

    [[nodiscard]] int GetEmptySlot(int characterModelIndex) const;
    /// The first empty slot of the first listed character that has one.
    [[nodiscard]] Slot GetAnyEmptySlot(std::span<const int> charactersModelIndexes) const;
    [[nodiscard]] int GetSpellSlotIndex(int spellModelIndex, int characterModelIndex) const;

    /// The first character, of all or of those listed, whose deck holds the spell.
    [[nodiscard]] std::optional<int> IsAnyHaveSpell(int spellModelIndex) const;
    [[nodiscard]] std::optional<int> IsAnyHaveSpell(int spellModelIndex,
                                                    std::span<const int> charactersModelIndexes) const;

    /// Empties, in every deck, the first slot that holds the spell.
    void RemoveSpellFromAny(int spellModelIndex);

    bool operator==(const CharactersSpellsSelectionData&) const = default;

    REFLECT(CharactersSpellsSelectionData, (), Values)
};

struct SpellsGameModel {
    int ConfigVersion = 0;
    std::optional<ProgressLineData> ProgressLine;
    std::optional<CharactersSpellsSelectionData> CharactersSpellsSelection;

    /// The two lists, empty where they are absent.
    [[nodiscard]] std::span<const ProgressValue> Progress() const;
    [[nodiscard]] std::span<const CharacterSpellValue> Decks() const;

    bool operator==(const SpellsGameModel&) const = default;

    REFLECT(SpellsGameModel, (), ConfigVersion, ProgressLine, CharactersSpellsSelection)
};

}  // namespace Ostrevan
