/*
 * Refits a player's characters and squad to a set of rules, and finds the spells that a character
 * brings by itself. A refit makes the new progress line first and then chooses the squad against
 * it, since an old index may mean another character there. Choosing a squad can unlock its members
 * in that line, so the line is stored last.
 */
#include "interop/rules/CharactersModelConfig.h"

namespace Ostrevan {
namespace {

using CharacterList = ProgressLineConfig<CharacterValueConfig>;

constexpr int MAX_DECK_SIZE = 1 << 16;

/// Unlocks the members of a squad, and tells whether it has any.
bool UnlockMembers(const std::vector<int>& squad, ProgressLineData& line) {
    bool hasMembers = false;
    for (const int character : squad) {
        if (!IsIndexOf(character, line.Values)) continue;
        line.Values[character].Level = std::max(line.Values[character].Level, 1);
        hasMembers = true;
    }
    return hasMembers;
}

// Goes by the character's id: if id 7 moved from index 2 to index 0, a slot that held 2 now holds
// 0. A member keeps its slot; one that was locked, is gone or is hidden leaves `NO_INDEX` there.
std::vector<int> CarrySquad(const BaseSelectionProgressLineModel& old, const ProgressLineData& line,
                            const CharacterList& config, int slotCount) {
    std::vector<int> squad(slotCount, NO_INDEX);
    for (int slot = 0; slot < std::min(slotCount, CountOf(old.Slots())); ++slot) {
        const int oldIndex = old.Slots()[slot];
        if (!IsIndexOf(oldIndex, old.Progress()) || old.Progress()[oldIndex].Level <= 0) continue;

        const int newIndex = line.IndexOf(old.Progress()[oldIndex].GameConfigId);
        if (const auto* character = config.Find(newIndex); character && !character->hide) squad[slot] = newIndex;
    }
    return squad;
}

// Follows the order of the rules, which must have an entry for each value of the line. With too
// few characters the last slots keep what they held.
void FillWithFirstUnlocked(std::vector<int>& squad, const ProgressLineData& line, const CharacterList& config) {
    auto slot = squad.begin();
    for (int character = 0; character < line.ValuesLenght() && slot != squad.end(); ++character) {
        if (!At(config.progressValueConfigs, character).hide && line.Values[character].Level >= 1) *slot++ = character;
    }
}

}  // namespace

// Levels count from 1, so level 3 reads entry 2, and a locked character at level 0 has no spells.
std::span<const int> CharacterValueConfig::DefaultSpellsAt(int level) const {
    if (level < 1 || level > MaxLevel()) return {};
    return levelUpConfigs[level - 1].defaultSpellIndexes;
}

void CharacterValueConfig::OnAfterDeserialize() const {
    if (maxSpells < 0 || maxSpells > MAX_DECK_SIZE) throw FormatException("\"maxSpells\" is no size of a deck.");
}

SelectionData SelectionConfig::LoadSelection(const BaseSelectionProgressLineModel& old,
                                             ProgressLineData& newProgressLine, const CharacterList& config) const {
    std::vector<int> squad = CarrySquad(old, newProgressLine, config, CountOf(selectionIndexes));
    // One remaining member is enough to keep the old squad; its gaps are not filled from the
    // default one.
    if (UnlockMembers(squad, newProgressLine)) return {squad};

    squad = selectionIndexes;
    if (!UnlockMembers(squad, newProgressLine)) FillWithFirstUnlocked(squad, newProgressLine, config);
    return {squad};
}

std::span<const int> CharactersModelConfig::DefaultSpellsOf(const GameModel& model, int characterIndex) const {
    const auto progress = model.CharactersGameModel.Progress();
    const CharacterValueConfig* character = progressLine.Find(characterIndex);
    if (!character || !IsIndexOf(characterIndex, progress)) return {};
    return character->DefaultSpellsAt(progress[characterIndex].Level);
}

int CharactersModelConfig::GetCharacterIndex_BySpellIndex(const GameModel& model, int spellIndex) const {
    if (spellIndex < 0) return NO_INDEX;
    for (const int character : model.CharactersGameModel.Slots()) {
        if (std::ranges::count(DefaultSpellsOf(model, character), spellIndex) > 0) return character;
    }
    return NO_INDEX;
}

void CharactersModelConfig::UpdateModel(GameModel&, CharactersGameModel& characters) const {
    ProgressLineData line = progressLine.UpdateData(characters.ProgressLine);
    // `characters` must still hold its old progress line here, because the ids behind the old
    // slots are read from it.
    characters.Selection = selectionConfig.LoadSelection(characters, line, progressLine);
    characters.ProgressLine = std::move(line);
}

}  // namespace Ostrevan
