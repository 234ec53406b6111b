#pragma once

#include <string>
#include <utility>
#include <vector>

#include "infrastructure/localization/TextLocalizationArgs.h"

/// Texts in one call.
namespace Infrastructure::LocalizationExt {

using TagValue = std::pair<std::string, Text::Argument>;

[[nodiscard]] std::string ToLocalize(std::string key);
/// Fills "{0}", "{1}"…: `ToLocalize("wave_of", {3, 10})`.
[[nodiscard]] std::string ToLocalize(std::string key, std::vector<Text::Argument> args);
[[nodiscard]] std::string ToLocalize(std::string key, std::string tag, Text::Argument value);
/// Of two values for one tag the later counts. It has a name of its own because a braced list fits arguments too.
[[nodiscard]] std::string ToLocalizeWithTags(std::string key, const std::vector<TagValue>& tags);

[[nodiscard]] inline bool IsNullOrEmpty(const TextLocalizationArgs* args) {
    return !args || args->key.empty();
}

[[nodiscard]] inline bool IsNullOrEmpty(const TextLocalizationArgs& args) {
    return args.key.empty();
}

}  // namespace Infrastructure::LocalizationExt
