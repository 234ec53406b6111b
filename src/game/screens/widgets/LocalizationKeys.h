#pragma once

#include <string>

namespace Game {
class CharacterClientModel;
class LevelClientModel;
class SpellClientModel;
}  // namespace Game

/// The keys of the names and descriptions of what the menus show.
namespace GameUI {

/// Those of its current level.
namespace CharacterLocalizationExt {
[[nodiscard]] std::string GetLocKey(const Game::CharacterClientModel& model);
[[nodiscard]] std::string GetDescriptionLocKey(const Game::CharacterClientModel& model);
}  // namespace CharacterLocalizationExt

namespace LevelLocalizationExt {
[[nodiscard]] std::string GetLocKey(const Game::LevelClientModel& model);
[[nodiscard]] std::string GetDescriptionLocKey(const Game::LevelClientModel& model);
}  // namespace LevelLocalizationExt

namespace SpellLocalizationExt {
[[nodiscard]] std::string GetLocKey(const Game::SpellClientModel& model);
[[nodiscard]] std::string GetDescriptionLocKey(const Game::SpellClientModel& model);
[[nodiscard]] std::string GetShortDescriptionLocKey(const Game::SpellClientModel& model);
}  // namespace SpellLocalizationExt

}  // namespace GameUI
