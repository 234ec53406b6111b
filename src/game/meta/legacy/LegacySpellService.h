#pragma once

#include "game/meta/legacy/LegacyService.h"
#include "interop/rules/SpellsModelConfig.h"

namespace GameMeta {

struct SpellMetaSettingsConfig;
struct SpellMetaUpgradeLineConfig;

/// The spells and the squad's decks, for the older screens. A model index is a place in the rules; -1 gives -1 or null.
class LegacySpellService : public LegacyService {
public:
    LegacySpellService();

    [[nodiscard]] const Ostrevan::SpellsGameModel& GetSpellsGameModel() const;
    [[nodiscard]] const Ostrevan::SpellsModelConfig& SpellsConfig() const;

    /// The slots of all of the squad's decks, empty ones included.
    [[nodiscard]] int DeckLength() const;
    [[nodiscard]] int SpellsCount() const;

    [[nodiscard]] int GetLevel(int spellModelIndex) const;
    /// Throws for a negative index too.
    [[nodiscard]] Ostrevan::ProgressValue GetModelByIndex(int spellModelIndex) const;
    [[nodiscard]] const Ostrevan::SpellValueConfig* GetModelConfig(int spellModelIndex) const;

    [[nodiscard]] const SpellMetaUpgradeLineConfig* GetMetaUpgradeLineById(int gameConfigId) const;
    [[nodiscard]] const SpellMetaUpgradeLineConfig* GetMetaUpgradeLine(int spellModelIndex) const;

    [[nodiscard]] int GetFirstEmptySlot(int characterModelIndex) const;
    /// Goes through the squad in order.
    [[nodiscard]] Ostrevan::CharactersSpellsSelectionData::Slot GetAnyFirstEmptySlot() const;
    [[nodiscard]] int GetSlotIndex(int spellModelIndex, int characterModelIndex) const;

    /// The first squad member whose own spell it is.
    [[nodiscard]] int GetCharacterIndexBySpell(int spellModelIndex) const;
    [[nodiscard]] bool IsDefaultForAnyCharacter(int spellModelIndex) const;

    [[nodiscard]] bool HasSpellToUpgrade() const;
    /// A deck of the squad has room, and an owned spell is not yet in the squad's use.
    [[nodiscard]] bool HasSpellToAdd() const;

private:
    [[nodiscard]] const Ostrevan::CharactersSpellsSelectionData& Decks() const;
    [[nodiscard]] std::span<const int> Squad() const;

    const SpellMetaSettingsConfig* _settings;
};

}  // namespace GameMeta
