/*
 * Answers what a deck slot holds, where a spell sits and which slots are free, and clears a spell
 * from the decks. Several queries rest on one linear search, GetInnerIndexByModelIndex, which
 * finds an empty slot when asked for NO_INDEX. Where a query takes a character, NO_INDEX is
 * handled without reading a deck, while other indexes go through At.
 */
#include "interop/model/SpellsGameModel.h"

#include <algorithm>

namespace Ostrevan {

int CharacterSpellValue::GetSelectedModelIndex(int slotIndex) const {
    return IsIndexOf(slotIndex, SelectedSpellModelIndexes) ? SelectedSpellModelIndexes[slotIndex] : NO_INDEX;
}

int CharacterSpellValue::GetInnerIndexByModelIndex(int id) const {
    const auto slot = std::ranges::find(SelectedSpellModelIndexes, id);
    return slot == SelectedSpellModelIndexes.end() ? NO_INDEX
                                                   : static_cast<int>(slot - SelectedSpellModelIndexes.begin());
}

int CharactersSpellsSelectionData::GetSpellsAmount(int characterModelIndex, bool countEmptySlots) const {
    if (characterModelIndex == NO_INDEX) return 0;
    // The lowest entry that counts: for {4, -1, 0} a bound of 0 gives 2, and NO_INDEX gives 3.
    const int lowest = countEmptySlots ? NO_INDEX : 0;
    const auto& slots = GetValue(characterModelIndex).SelectedSpellModelIndexes;
    return static_cast<int>(std::ranges::count_if(slots, [lowest](int spell) { return spell >= lowest; }));
}

int CharactersSpellsSelectionData::GetSpellsAmount(std::span<const int> charactersModelIndexes,
                                                   bool countEmptySlots) const {
    int amount = 0;
    // A character listed twice is counted twice, and NO_INDEX adds 0.
    for (const int character : charactersModelIndexes) amount += GetSpellsAmount(character, countEmptySlots);
    return amount;
}

int CharactersSpellsSelectionData::GetEmptySlot(int characterModelIndex) const {
    // Searches for NO_INDEX as if it were a spell; in a full deck the same value comes back as not
    // found.
    return characterModelIndex == NO_INDEX ? NO_INDEX
                                           : GetValue(characterModelIndex).GetInnerIndexByModelIndex(NO_INDEX);
}

CharactersSpellsSelectionData::Slot CharactersSpellsSelectionData::GetAnyEmptySlot(
    std::span<const int> charactersModelIndexes) const {
    for (const int character : charactersModelIndexes) {
        if (const int slot = GetEmptySlot(character); slot != NO_INDEX) return {slot, character};
    }
    return {};
}

int CharactersSpellsSelectionData::GetSpellSlotIndex(int spellModelIndex, int characterModelIndex) const {
    // Without the spell test, NO_INDEX would match the first empty slot.
    if (spellModelIndex == NO_INDEX || characterModelIndex == NO_INDEX) return NO_INDEX;
    return GetValue(characterModelIndex).GetInnerIndexByModelIndex(spellModelIndex);
}

std::optional<int> CharactersSpellsSelectionData::IsAnyHaveSpell(int spellModelIndex) const {
    for (int character = 0; character < CountOf(Values); ++character) {
        // Character 0 is a valid answer, so callers must test whether the optional holds a value,
        // not whether the number is zero.
        if (Values[character].GetInnerIndexByModelIndex(spellModelIndex) != NO_INDEX) return character;
    }
    return std::nullopt;
}

std::optional<int> CharactersSpellsSelectionData::IsAnyHaveSpell(int spellModelIndex,
                                                                 std::span<const int> charactersModelIndexes) const {
    for (const int character : charactersModelIndexes) {
        // An empty squad slot has no deck to look up.
        if (character == NO_INDEX) continue;
        if (GetValue(character).GetInnerIndexByModelIndex(spellModelIndex) != NO_INDEX) return character;
    }
    return std::nullopt;
}

void CharactersSpellsSelectionData::RemoveSpellFromAny(int spellModelIndex) {
    for (CharacterSpellValue& deck : Values) {
        const int slot = deck.GetInnerIndexByModelIndex(spellModelIndex);
        // Leaves the gap in place: taking 7 out of {5, 7, 9} gives {5, -1, 9}.
        if (slot != NO_INDEX) deck.SelectedSpellModelIndexes[slot] = NO_INDEX;
    }
}

// The span points into ProgressLine, so it must not outlive a resize or replacement of that list.
std::span<const ProgressValue> SpellsGameModel::Progress() const {
    if (!ProgressLine) return {};
    return ProgressLine->Values;
}

std::span<const CharacterSpellValue> SpellsGameModel::Decks() const {
    if (!CharactersSpellsSelection) return {};
    return CharactersSpellsSelection->Values;
}

}  // namespace Ostrevan
