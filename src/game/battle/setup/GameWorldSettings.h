#pragma once

#include <optional>

#include "corvantis/services/ServiceLocator.h"

namespace GameMeta {
struct SpellMetaUpgradeLineConfig;
}

namespace GameLogic {

struct LevelConfig;

/// One spell to show off, and who carries it.
struct SpellShowCaseContext {
    int spellMetaLevel = 0;
    /// The character's place in the rules.
    int characterSelectedIndex = 0;
    const GameMeta::SpellMetaUpgradeLineConfig* metaUpgradeLine = nullptr;

    bool operator==(const SpellShowCaseContext&) const = default;
};

/// What a battle is to play. The default is the level that the player has chosen.
struct GameWorldSettings {
    const LevelConfig* levelToLoad = nullptr;
    std::optional<SpellShowCaseContext> spellShowCaseContext;

    [[nodiscard]] bool IsShowCaseMode() const { return spellShowCaseContext.has_value(); }

    bool operator==(const GameWorldSettings&) const = default;
};

}  // namespace GameLogic

template <>
inline constexpr bool Corvantis::IS_VALUE_SERVICE<GameLogic::GameWorldSettings> = true;
