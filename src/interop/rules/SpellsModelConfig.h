#pragma once

#include "interop/rules/ProgressLineConfig.h"
#include "interop/rules/SubModelConfig.h"

namespace Ostrevan {

struct SpellValueConfig : ProgressValueConfigOf<LevelUpConfig> {
    REFLECT(SpellValueConfig, (ProgressValueConfigOf))
};

/// The spell list. A squad member's own spells are in no deck; they return to its deck when it leaves the squad.
class SpellsModelConfig final : public NamedSubModelConfig<SpellsModelConfig, SpellsGameModel> {
public:
    ProgressLineConfig<SpellValueConfig> progressLine;

    /// Takes a character's own spells out of every deck.
    void RemoveCharacterSpells(GameModel& model, int characterIndex) const;
    /// Puts a character's own spells into its deck, as far as there is room.
    void AddCharacterSpells(GameModel& model, int characterIndex) const;

    [[nodiscard]] bool ModelEquals(const SpellsModelConfig& other) const {
        return progressLine.ModelEquals(other.progressLine);
    }

private:
    void UpdateModel(GameModel& model, SpellsGameModel& spells) const override;

    REFLECT(SpellsModelConfig, (SubModelConfig), progressLine)
};

}  // namespace Ostrevan
