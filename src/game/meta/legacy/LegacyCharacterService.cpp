/*
 * Answers the older screens by joining three sources: the held model gives slots, levels and
 * experience, the rules turn an index into an id, and the settings turn that id into an upgrade
 * line. A look-up by slot goes through the one by index, and that through the one by id, so a miss
 * at an early step comes out as null at the end.
 */
#include "game/meta/legacy/LegacyCharacterService.h"

#include <algorithm>

#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "interop/events/CharacterEvents.h"

namespace GameMeta {

using namespace Ostrevan;
using Corvantis::ServiceLocator;

// The settings must be registered before the service is made and must outlive it, since this
// pointer is kept. The model and the rules are looked up anew at each call.
LegacyCharacterService::LegacyCharacterService()
    : _settings(&ServiceLocator<const PlayerCharactersMetaSettingsConfig>::Require()) {}

const CharactersGameModel& LegacyCharacterService::GetCharactersGameModel() const {
    return GetGameModel().CharactersGameModel;
}

const CharactersModelConfig& LegacyCharacterService::CharactersConfig() const {
    return ServiceLocator<const CharactersModelConfig>::Require();
}

int LegacyCharacterService::SquadLenght() const {
    return CountOf(CharactersConfig().selectionConfig.selectionIndexes);
}

int LegacyCharacterService::CharactersCount() const {
    return CountOf(CharactersConfig().progressLine.progressValueConfigs);
}

// The rules and the model may differ in length after a sign-in, so an index past either end reads as none too.

int LegacyCharacterService::GetIndex_BySlotIndex(int slotIndex) const {
    const std::span<const int> slots = GetCharactersGameModel().Slots();
    return IsIndexOf(slotIndex, slots) ? slots[slotIndex] : NO_INDEX;
}

int LegacyCharacterService::GetSlotIndex_ByIndex(int index) const {
    // The rules set how many slots are searched, and one that the model lacks reads as empty. With
    // slots 4, -1 and 2, index 2 gives slot 2, and -1 gives slot 1.
    for (int slotIndex = 0; slotIndex < SquadLenght(); ++slotIndex) {
        if (GetIndex_BySlotIndex(slotIndex) == index) return slotIndex;
    }
    return NO_INDEX;
}

int LegacyCharacterService::GetLevel_ByIndex(int index) const {
    // The range is tested first because `GetModel_ByIndex` throws outside it. So -1 means no such
    // entry, while 0 is the level of a character that is not owned yet.
    return IsIndexOf(index, GetCharactersGameModel().Progress()) ? GetModel_ByIndex(index).Level : -1;
}

int LegacyCharacterService::GetExperience_ByIndex(int index) const {
    return IsIndexOf(index, GetCharactersGameModel().Progress()) ? GetModel_ByIndex(index).Experience : -1;
}

ProgressValue LegacyCharacterService::GetModel_ByIndex(int index) const {
    return At(GetCharactersGameModel().Progress(), index);
}

const CharacterValueConfig* LegacyCharacterService::GetModelConfig_ByIndex(int index) const {
    return CharactersConfig().progressLine.Find(index);
}

const PlayerCharacterMetaUpgradeLineConfig* LegacyCharacterService::GetMetaUpgradeLine_ById(int id) const {
    return _settings->characterList.Find(id);
}

const PlayerCharacterMetaUpgradeLineConfig* LegacyCharacterService::GetMetaUpgradeLine_ByIndex(int index) const {
    const CharacterValueConfig* config = GetModelConfig_ByIndex(index);
    return config ? GetMetaUpgradeLine_ById(config->gameConfigId) : nullptr;
}

const PlayerCharacterConfig* LegacyCharacterService::GetMetaConfig_ById(int id, int minLevel) const {
    const auto* line = id < 0 ? nullptr : GetMetaUpgradeLine_ById(id);
    if (!line) return nullptr;
    // The level is found by the line's own character index, not by the id. A character that the
    // model lacks has level -1, so `minLevel` decides; with level 4 and a `minLevel` of 1, the
    // result is that of level 4.
    return &line->upgradeLine.GetConfig(std::max(minLevel, GetLevel_ByIndex(line->characterIndex)));
}

const PlayerCharacterConfig* LegacyCharacterService::GetMetaConfig_ByIndex(int index, int minLevel) const {
    const CharacterValueConfig* config = GetModelConfig_ByIndex(index);
    return config ? GetMetaConfig_ById(config->gameConfigId, minLevel) : nullptr;
}

const PlayerCharacterConfig* LegacyCharacterService::GetMetaConfig_BySlotIndex(int slotIndex, int minLevel) const {
    return GetMetaConfig_ByIndex(GetIndex_BySlotIndex(slotIndex), minLevel);
}

bool LegacyCharacterService::HasCharacterToUpgrade() const {
    // Counts the model's entries, so a character that only the rules know is not tried.
    return CanPurchaseAny<PurchaseCharacterLevelEvent>(CountOf(GetCharactersGameModel().Progress()));
}

bool LegacyCharacterService::CanSelectNewCharacter() const {
    const CharactersGameModel& characters = GetCharactersGameModel();
    const auto owned = std::ranges::count_if(characters.Progress(), [](const auto& value) { return value.Level > 0; });
    // Compares counts only, which relies on each busy slot holding a different owned character.
    // With three owned and two busy slots, one is left to place; with two owned and two busy, none
    // is.
    return characters.EmptySlotsCount() > 0 && owned > characters.BusySlotsCount();
}

}  // namespace GameMeta
