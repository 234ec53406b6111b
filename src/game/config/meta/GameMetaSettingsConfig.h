#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Asset.h"

namespace Ostrevan {
class GameModelConfig;
}

namespace GameMeta {

struct LevelSettingsConfig;
struct PlayerCharactersMetaSettingsConfig;
struct ResourcesMetaSettingsConfig;
struct RewardsMetaSettingsConfig;
struct SpellMetaSettingsConfig;

/// A saved model is refitted to a sub-rule only when that one's version has changed. They start at 1.
struct RuleVersions {
    int levels = 1;
    int inventory = 1;
    int characters = 1;
    /// Decks are refitted with the spells, so raise this for a change of the characters too.
    int spells = 1;
    int rewards = 1;
    int statistic = 1;

    REFLECT(RuleVersions, (), levels, inventory, characters, spells, rewards, statistic)
};

/// The root of the assets behind the progress between battles. They give looks and stats to what the rules name by id.
/// The rules themselves arrive as text, from the backend or built in; `BuiltInRules` makes the latter from these
/// assets.
struct GameMetaSettingsConfig final : Engine::Asset {
    static constexpr std::string_view GAME_CONFIG_FILE_NAME = "game_config";

    const ResourcesMetaSettingsConfig* resourcesMetaSettingsConfig = nullptr;
    const SpellMetaSettingsConfig* spellsMetaSettingsConfig = nullptr;
    const PlayerCharactersMetaSettingsConfig* playerCharactersMetaSettingsConfig = nullptr;
    const RewardsMetaSettingsConfig* rewardsMetaSettingsConfig = nullptr;
    const LevelSettingsConfig* levelSettingsConfig = nullptr;
    /// These two are for `BuiltInRules`: the version of the whole, and of its parts.
    int currentVersion = 0;
    RuleVersions ruleVersions;
    /// The built-in rules, read by `Initialize`; null when there are none.
    mutable std::shared_ptr<const Ostrevan::GameModelConfig> gameModelConfig;

    /// Null when the text is missing, empty or unreadable; the last two are logged.
    [[nodiscard]] static std::shared_ptr<const Ostrevan::GameModelConfig> ReadGameModelConfig();
    [[nodiscard]] static bool HasGameModelConfig();

    /// Reads the built-in rules, and registers itself and its five parts as services. It puts no rules in force.
    /// Built-in rules that these settings cannot serve are logged and left out.
    void Initialize() const;
    void DeInitialize() const;

    /// Throws an `InvalidValueException`, with the path in the rules, for rules that name a resource, spell, character
    /// or level that these settings lack, or give a character more levels than its upgrade line has. Every way in
    /// which rules arrive passes here before they are put in force.
    void CheckRules(const Ostrevan::GameModelConfig& rules) const;

    /// Tells every resource, spell and character its place in these rules. Throws a `KeyNotFoundException` at the first
    /// id that the settings lack; an asset that the rules lack keeps the index that it had.
    void SetupIndexes(const Ostrevan::GameModelConfig& config) const;

    REFLECT(GameMetaSettingsConfig, (Engine::Asset), resourcesMetaSettingsConfig, spellsMetaSettingsConfig,
            playerCharactersMetaSettingsConfig, rewardsMetaSettingsConfig, levelSettingsConfig, currentVersion,
            ruleVersions)
};

}  // namespace GameMeta
