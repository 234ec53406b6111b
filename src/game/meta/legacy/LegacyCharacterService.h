#pragma once

#include "game/meta/legacy/LegacyService.h"
#include "interop/rules/CharactersModelConfig.h"

namespace GameMeta {

struct PlayerCharacterConfig;
struct PlayerCharacterMetaUpgradeLineConfig;
struct PlayerCharactersMetaSettingsConfig;

/// The characters and the squad, for the older screens. An index is a character's place in the rules, an id names its
/// assets, and a slot is a place in the squad. A negative one gives -1 or null.
class LegacyCharacterService : public LegacyService {
public:
    LegacyCharacterService();

    [[nodiscard]] const Ostrevan::CharactersGameModel& GetCharactersGameModel() const;
    [[nodiscard]] const Ostrevan::CharactersModelConfig& CharactersConfig() const;

    [[nodiscard]] int SquadLenght() const;
    [[nodiscard]] int CharactersCount() const;

    /// The slot that the squad menu works on.
    [[nodiscard]] int SelectedSlotIndex() const { return _selectedSlotIndex; }
    void SetSelectedSlotIndex(int slotIndex) { _selectedSlotIndex = slotIndex; }

    [[nodiscard]] int GetIndex_BySlotIndex(int slotIndex) const;
    /// -1 for a character outside the squad. For -1 it is the first empty slot.
    [[nodiscard]] int GetSlotIndex_ByIndex(int index) const;

    [[nodiscard]] int GetLevel_ByIndex(int index) const;
    [[nodiscard]] int GetExperience_ByIndex(int index) const;
    /// Throws for a negative index too.
    [[nodiscard]] Ostrevan::ProgressValue GetModel_ByIndex(int index) const;
    [[nodiscard]] const Ostrevan::CharacterValueConfig* GetModelConfig_ByIndex(int index) const;

    [[nodiscard]] const PlayerCharacterMetaUpgradeLineConfig* GetMetaUpgradeLine_ById(int id) const;
    [[nodiscard]] const PlayerCharacterMetaUpgradeLineConfig* GetMetaUpgradeLine_ByIndex(int index) const;

    /// The character as it is at its level, or at `minLevel` if that is higher.
    [[nodiscard]] const PlayerCharacterConfig* GetMetaConfig_ById(int id, int minLevel) const;
    [[nodiscard]] const PlayerCharacterConfig* GetMetaConfig_ByIndex(int index, int minLevel) const;
    [[nodiscard]] const PlayerCharacterConfig* GetMetaConfig_BySlotIndex(int slotIndex, int minLevel) const;

    [[nodiscard]] bool HasCharacterToUpgrade() const;
    /// There is an empty slot, and an owned character to put in it.
    [[nodiscard]] bool CanSelectNewCharacter() const;

private:
    const PlayerCharactersMetaSettingsConfig* _settings;
    int _selectedSlotIndex = 0;
};

}  // namespace GameMeta
