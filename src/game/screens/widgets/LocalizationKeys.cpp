/*
 * Builds localization keys from the id in a model's config. The name key is that id unchanged, and
 * a description key is the name key with a fixed suffix, so an id of "hero" gives "hero_fulldesc".
 * Changing how a name key is found therefore moves its descriptions too.
 */
#include "game/screens/widgets/LocalizationKeys.h"

#include "game/client/CharacterClientModel.h"
#include "game/client/LevelClientModel.h"
#include "game/client/SpellClientModel.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/meta/PlayerCharacterConfig.h"

namespace GameUI {
namespace {

// These endings are part of the keys in the localization tables; a change here needs the same
// change there.
constexpr const char* FULL_DESCRIPTION = "_fulldesc";
constexpr const char* SHORT_DESCRIPTION = "_shortdesc";

}  // namespace

// Read from the model on each call, so a key kept by the caller does not follow a later change of
// the config.
std::string CharacterLocalizationExt::GetLocKey(const Game::CharacterClientModel& model) {
    return model.MetaConfig().localizationId.id;
}

std::string CharacterLocalizationExt::GetDescriptionLocKey(const Game::CharacterClientModel& model) {
    return GetLocKey(model) + FULL_DESCRIPTION;
}

std::string LevelLocalizationExt::GetLocKey(const Game::LevelClientModel& model) {
    return model.Config().levelData.localizationId.id;
}

std::string LevelLocalizationExt::GetDescriptionLocKey(const Game::LevelClientModel& model) {
    return GetLocKey(model) + FULL_DESCRIPTION;
}

std::string SpellLocalizationExt::GetLocKey(const Game::SpellClientModel& model) {
    return model.Config().GetLocalizationId().id;
}

std::string SpellLocalizationExt::GetDescriptionLocKey(const Game::SpellClientModel& model) {
    return GetLocKey(model) + FULL_DESCRIPTION;
}

// Only spells have a short form here: "fire" gives "fire_shortdesc" beside "fire_fulldesc".
std::string SpellLocalizationExt::GetShortDescriptionLocKey(const Game::SpellClientModel& model) {
    return GetLocKey(model) + SHORT_DESCRIPTION;
}

}  // namespace GameUI
