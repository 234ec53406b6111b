#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/config/meta/GameMetaSettingsConfig.h"

/// Makes the text "game_config" from the meta settings. For `scripts/rules` and tests: the game only reads the text.
namespace GameMeta::BuiltInRules {

/// Also gives every resource, spell and character the index that it has in the result. Throws for settings whose rules
/// would break an invariant.
[[nodiscard]] std::shared_ptr<Ostrevan::GameModelConfig> Build(const GameMetaSettingsConfig& settings);

[[nodiscard]] std::string ToText(const Ostrevan::GameModelConfig& rules);

/// The members of `RuleVersions` that `fresh` must raise before it may replace `old`, or saves would miss its changes.
[[nodiscard]] std::vector<std::string> StaleVersions(const Ostrevan::GameModelConfig& old,
                                                     const Ostrevan::GameModelConfig& fresh);

}  // namespace GameMeta::BuiltInRules
