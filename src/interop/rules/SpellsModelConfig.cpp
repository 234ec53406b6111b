/*
 * Fits the spell list and the decks of a model to the rules in force, and moves a character's own
 * spells out of and into decks. A refit builds the new list, unlocks what the characters' levels
 * give them, repoints and resizes the decks, stores the list, and last takes squad members' own
 * spells out. Decks name spells by index, which is what fixes this order.
 */
#include "interop/rules/SpellsModelConfig.h"

#include "interop/rules/CharactersModelConfig.h"

namespace Ostrevan {
namespace {

void UnlockOwnSpells(std::span<const ProgressValue> characters, ProgressLineData& spells) {
    const auto& rules = CharactersModelConfig::Current().progressLine;
    for (int index = 0; index < CountOf(characters); ++index) {
        const CharacterValueConfig* character = rules.Find(index);
        if (!character || character->hide) continue;
        // A level above the highest in the rules is cut to it: level 7 with a highest of 5 visits
        // 1 to 5. Level 0 unlocks nothing.
        for (int level = 1; level <= std::min(characters[index].Level, character->MaxLevel()); ++level) {
            for (const int spell : character->DefaultSpellsAt(level)) {
                // Rules from the backend are cached, so failing on them here would fail every start.
                if (!IsIndexOf(spell, spells.Values)) continue;
                int& spellLevel = spells.Values[spell].Level;
                // Lifts a locked spell from 0 to 1 but leaves a 4 at 4, so repeated refits cost no
                // progress.
                spellLevel = std::max(spellLevel, 1);
            }
        }
    }
}

/// Decks hold indexes, so they have to follow their spells to where the new list has them.
void FollowMovedSpells(CharactersSpellsSelectionData& decks, std::span<const ProgressValue> old,
                       const ProgressLineData& line) {
    for (CharacterSpellValue& deck : decks.Values) {
        for (int& spell : deck.SelectedSpellModelIndexes) {
            if (spell >= 0) spell = IsIndexOf(spell, old) ? line.IndexOf(old[spell].GameConfigId) : NO_INDEX;
        }
    }
}

void FitDecks(CharactersSpellsSelectionData& decks) {
    const auto& characters = CharactersModelConfig::Current().progressLine.progressValueConfigs;
    decks.Values.resize(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) decks.Values[i].Update(characters[i].maxSpells);
}

}  // namespace

void SpellsModelConfig::RemoveCharacterSpells(GameModel& model, int characterIndex) const {
    auto& decks = model.SpellsGameModel.CharactersSpellsSelection;
    if (!decks) return;
    for (const int spell : CharactersModelConfig::Current().DefaultSpellsOf(model, characterIndex))
        decks->RemoveSpellFromAny(spell);
}

void SpellsModelConfig::AddCharacterSpells(GameModel& model, int characterIndex) const {
    if (!IsIndexOf(characterIndex, model.SpellsGameModel.Decks())) return;
    auto& slots = model.SpellsGameModel.CharactersSpellsSelection->GetValue(characterIndex).SelectedSpellModelIndexes;
    for (const int spell : CharactersModelConfig::Current().DefaultSpellsOf(model, characterIndex)) {
        // A negative slot is free. Adding 4 and then 9 to {4, -1, -1} gives {4, 9, -1}; a spell
        // that finds neither itself nor a free slot is left out.
        const auto slot = std::ranges::find_if(slots, [spell](int held) { return held == spell || held < 0; });
        if (slot != slots.end()) *slot = spell;
    }
}

void SpellsModelConfig::UpdateModel(GameModel& model, SpellsGameModel& spells) const {
    ProgressLineData line = progressLine.UpdateData(spells.ProgressLine);
    UnlockOwnSpells(model.CharactersGameModel.Progress(), line);

    if (!spells.CharactersSpellsSelection) spells.CharactersSpellsSelection.emplace();
    // Needs both lists, so it must run before the new one replaces the old: an old index gives the
    // id, and the id gives the new index.
    FollowMovedSpells(*spells.CharactersSpellsSelection, spells.Progress(), line);
    FitDecks(*spells.CharactersSpellsSelection);
    spells.ProgressLine = std::move(line);

    // Own spells are indexes under the new rules, so they match the decks only once those are
    // repointed.
    for (const int member : model.CharactersGameModel.Slots()) RemoveCharacterSpells(model, member);
}

}  // namespace Ostrevan
