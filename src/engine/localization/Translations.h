#pragma once

#include <string>
#include <string_view>

#include "engine/localization/TermTable.h"
#include "runtime/core/Event.h"

/// The game's texts in the player's language: that of the stored choice, else the system's, else the first listed.
/// The first use reads "languages.raw.json" and every file in "texts/", and throws a `ContentException` for a broken
/// one.
namespace Engine::Translations {

[[nodiscard]] const TermTable& Table();

[[nodiscard]] const Language& CurrentLanguage();
/// By name, whatever its case. Null when there is none.
[[nodiscard]] const Language* FindLanguage(std::string_view name);

/// Null when the key has no text in the current language. The text stays where it is for as long as the game runs.
[[nodiscard]] const std::string* Find(std::string_view key);

/// Switches and raises `Localized`; for the current language, only with `force`. `remember` keeps the choice for later
/// runs. An unknown or disabled language changes nothing and gives false.
bool SetLanguage(std::string_view name, bool remember = true, bool force = false);

/// Raises `Localized` without a switch.
void Relocalize();
/// Tells whatever shows a text to look it up again. An exception in a handler is logged and stops nothing else.
[[nodiscard]] Event<>& Localized();

}  // namespace Engine::Translations
