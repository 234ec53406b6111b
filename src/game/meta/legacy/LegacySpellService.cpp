/*
 * Answers questions about spells by joining three sources: the player's progress and decks in the
 * game model, the rules in force, and the meta settings. Nothing here changes the model. The model
 * and the rules are fetched anew on each call, since a sync may replace either, while the settings
 * are looked up once, at construction. Most deck queries pass through Decks and Squad.
 */
#include "game/meta/legacy/LegacySpellService.h"

#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "interop/events/SpellEvents.h"
#include "interop/rules/CharactersModelConfig.h"

namespace GameMeta {

using namespace Ostrevan;
using Corvantis::ServiceLocator;

// The settings must be registered before this service is built, and must outlive it, since only
// their address is kept.
LegacySpellService::LegacySpellService() : _settings(&ServiceLocator<const SpellMetaSettingsConfig>::Require()) {}

const SpellsGameModel& LegacySpellService::GetSpellsGameModel() const {
    return GetGameModel().SpellsGameModel;
}

const SpellsModelConfig& LegacySpellService::SpellsConfig() const {
    return ServiceLocator<const SpellsModelConfig>::Require();
}

int LegacySpellService::DeckLength() const {
    return Decks().GetSpellsAmount(Squad(), true);
}

int LegacySpellService::SpellsCount() const {
    return CountOf(SpellsConfig().progressLine.progressValueConfigs);
}

int LegacySpellService::GetLevel(int spellModelIndex) const {
    // The bounds check comes first because GetModelByIndex throws outside the list: with 5
    // entries, index 5 gives -1.
    return IsIndexOf(spellModelIndex, GetSpellsGameModel().Progress()) ? GetModelByIndex(spellModelIndex).Level : -1;
}

ProgressValue LegacySpellService::GetModelByIndex(int spellModelIndex) const {
    return At(GetSpellsGameModel().Progress(), spellModelIndex);
}

const SpellValueConfig* LegacySpellService::GetModelConfig(int spellModelIndex) const {
    return SpellsConfig().progressLine.Find(spellModelIndex);
}

const SpellMetaUpgradeLineConfig* LegacySpellService::GetMetaUpgradeLineById(int gameConfigId) const {
    return _settings->spellList.Find(gameConfigId);
}

const SpellMetaUpgradeLineConfig* LegacySpellService::GetMetaUpgradeLine(int spellModelIndex) const {
    // Two steps: the model index finds the rule, whose gameConfigId then finds the settings' line.
    // Either may come back null.
    const SpellValueConfig* config = GetModelConfig(spellModelIndex);
    return config ? GetMetaUpgradeLineById(config->gameConfigId) : nullptr;
}

int LegacySpellService::GetFirstEmptySlot(int characterModelIndex) const {
    return Decks().GetEmptySlot(characterModelIndex);
}

CharactersSpellsSelectionData::Slot LegacySpellService::GetAnyFirstEmptySlot() const {
    return Decks().GetAnyEmptySlot(Squad());
}

int LegacySpellService::GetSlotIndex(int spellModelIndex, int characterModelIndex) const {
    return spellModelIndex == NO_INDEX ? NO_INDEX : Decks().GetSpellSlotIndex(spellModelIndex, characterModelIndex);
}

int LegacySpellService::GetCharacterIndexBySpell(int spellModelIndex) const {
    const CharactersModelConfig& characters = ServiceLocator<const CharactersModelConfig>::Require();
    return characters.GetCharacterIndex_BySpellIndex(GetGameModel(), spellModelIndex);
}

bool LegacySpellService::IsDefaultForAnyCharacter(int spellModelIndex) const {
    return GetCharacterIndexBySpell(spellModelIndex) >= 0;
}

bool LegacySpellService::HasSpellToUpgrade() const {
    return CanPurchaseAny<PurchaseSpellLevelEvent>(CountOf(GetSpellsGameModel().Progress()));
}

bool LegacySpellService::HasSpellToAdd() const {
    if (GetAnyFirstEmptySlot().slotIndex == NO_INDEX) return false;
    // The count is that of the rules, which the player's progress may fall short of; GetLevel
    // gives -1 there, so such a spell is passed over.
    for (int spell = 0; spell < SpellsCount(); ++spell) {
        // A squad member's own spell does not count as one to add, even when no deck holds it.
        if (GetLevel(spell) > 0 && !Decks().IsAnyHaveSpell(spell, Squad()) && !IsDefaultForAnyCharacter(spell)) {
            return true;
        }
    }
    return false;
}

const CharactersSpellsSelectionData& LegacySpellService::Decks() const {
    return Require(GetSpellsGameModel().CharactersSpellsSelection, "decks");
}

std::span<const int> LegacySpellService::Squad() const {
    return GetGameModel().CharactersGameModel.Slots();
}

}  // namespace GameMeta
