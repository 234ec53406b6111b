// Writes the built-in rules from the meta settings. Run it through scripts/rules.

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/render/effects/RegisterTypes.h"
#include "game/battle/world/RegisterTypes.h"
#include "game/config/meta/BuiltInRules.h"
#include "runtime/core/Text.h"

using namespace Engine;
using namespace GameMeta;

namespace {

// Builds the rules in memory and compares them with the previous ones before it touches the file,
// so a refused run leaves the old rules in place.
void MakeRules() {
    GameLogic::RegisterBattleTypes();
    RegisterEffectsTypes();  // for the tiles of the levels
    const auto rules = BuiltInRules::Build(Content::Load<GameMetaSettingsConfig>("meta/Settings"));

    // Without previous rules there is nothing to compare, and the new ones are written at once.
    if (const auto old = GameMetaSettingsConfig::ReadGameModelConfig()) {
        const std::vector<std::string> stale = BuiltInRules::StaleVersions(*old, *rules);
        if (!stale.empty())
            throw Exception("Raise these \"ruleVersions\" in meta/Settings first: " + Text::Join(stale, ", "));
    }

    const Path file =
        Content::Root() / fmt::format("resources/{}.raw.json", GameMetaSettingsConfig::GAME_CONFIG_FILE_NAME);
    // Replaced in one go, so that a reader never finds half of the rules.
    File::ReplaceAtomically(file, BuiltInRules::ToText(*rules));
    fmt::print("Wrote {}\n", file.string());
}

}  // namespace

// A failure goes to stderr with exit code 1, which lets a calling script stop.
int main() {
    try {
        MakeRules();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
