/*
 * Builds texts through a temporary `TextLocalizationArgs`, except for a bare key, which is looked
 * up directly.
 */
#include "infrastructure/localization/LocalizationExt.h"

#include "infrastructure/localization/Localization.h"

namespace Infrastructure::LocalizationExt {

std::string ToLocalize(std::string key) {
    // No formatting or replacement happens here, so placeholders and tags in the translation come
    // back as they are written.
    return Localization::Get(key);
}

std::string ToLocalize(std::string key, std::vector<Text::Argument> args) {
    return TextLocalizationArgs(std::move(key), std::move(args)).ToString();
}

std::string ToLocalize(std::string key, std::string tag, Text::Argument value) {
    return ToLocalizeWithTags(std::move(key), {TagValue(std::move(tag), std::move(value))});
}

std::string ToLocalizeWithTags(std::string key, const std::vector<TagValue>& tags) {
    TextLocalizationArgs text(std::move(key));
    for (const auto& [tag, value] : tags) text.tags.Set(tag, value);
    return text.ToString();
}

}  // namespace Infrastructure::LocalizationExt
