#pragma once

#include <span>
#include <string>
#include <string_view>

#include "corvantis/collections/SimpleList.h"
#include "corvantis/world/WorldStatePart.h"
#include "game/battle/setup/GameWorldSettings.h"
#include "game/config/upgrades/UpgradeLine.h"

namespace GameMeta {
struct PlayerCharacterConfig;
}

namespace GameLogic {

struct SquadCharacterSettings {
    /// The slot of the player's selection that it came from; empty slots leave no gaps in the squad.
    int slotIndex = 0;
    /// Its place in the rules.
    int characterIndex = 0;
    CumulativeUpgrade<GameMeta::PlayerCharacterConfig> cumulativeUpgrade;
};

/// Turns the registered `GameWorldSettings` and the player's progress into a level, a squad and its spells.
/// The level and its four configs become services, and stay so until the next battle replaces them.
class SettingsStatePart final : public Corvantis::WorldStatePart {
public:
    /// A spell that one squad member may learn.
    struct SpellInfo {
        const GameMeta::SpellMetaUpgradeLineConfig* spell = nullptr;
        /// Within the levels that the line has.
        int metaLevel = 0;
        /// How far level-ups can take it.
        int maxCoreLevel = 0;
        int squadIndex = 0;
        /// Whether it is known from the start, which only a showcased spell is.
        bool isDefault = false;

        [[nodiscard]] static SpellInfo Create(const GameMeta::SpellMetaUpgradeLineConfig& spell, int metaLevel,
                                              int squadIndex, bool isDefault);

        [[nodiscard]] std::string ToString() const;
    };

    /// By squad index.
    Corvantis::SimpleList<SquadCharacterSettings> playerSquad;
    /// The characters' own spells, then their decks. One that is both is listed twice.
    Corvantis::SimpleList<SpellInfo> allAvailableSpells;

    /// The one that the settings name, or else the one that the progress selects. Works without a world.
    [[nodiscard]] static const LevelConfig& GetLevelToLoad();
    /// Null unless the settings name a level.
    [[nodiscard]] static const LevelConfig* TryGetNextLevelStep();
    /// That of the run in progress, or else the one chosen on the map; in a showcase, the showcase level.
    [[nodiscard]] static const LevelConfig& GetLevelConfigFromMeta();

    void Initialize() override;

private:
    void InitializeLevel();
    void InitializeShowCase(const SpellShowCaseContext& showCase);
    void InitializeSquad();
    void InitializeSquadDecks();

    /// Returns its squad index.
    int AddCharacter(int slotIndex, int characterIndex);
    /// Passes over empty slots and hidden spells.
    void AddSpells(std::span<const int> spellIndexes, int squadIndex, std::string_view logFormat);
};

}  // namespace GameLogic
