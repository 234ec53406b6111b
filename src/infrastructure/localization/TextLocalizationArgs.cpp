/*
 * Builds a text from its translation in three passes: numbered arguments, fixed tags, then tags
 * with functions. Each pass works on the result of the one before, so a tag inside an inserted
 * value is replaced too if its turn is still to come.
 */
#include "infrastructure/localization/TextLocalizationArgs.h"

#include "infrastructure/localization/Localization.h"

namespace Infrastructure {

std::string TextLocalizationArgs::ToString() const {
    std::string text = Localization::Get(key);
    if (text.empty()) return text;

    if (!args.empty()) text = Text::FormatList(EscapeOwnTags(text), args);
    for (const auto& [tag, value] : tags) text = Text::Replace(text, tag, value.ToString());
    for (const auto& [tag, function] : tagsWithFunc) {
        text = Text::Replace(text, tag, function ? function().ToString() : "");
    }
    return text;
}

std::string TextLocalizationArgs::EscapeOwnTags(std::string_view format) const {
    std::string escaped;
    while (!format.empty()) {
        const std::string_view tag = OwnTagAtStartOf(format);
        // An escaped "{{" is taken as a pair, so its second brace is not read as the start of a
        // tag.
        const size_t length = !tag.empty() ? tag.size() : format.starts_with("{{") ? 2 : 1;
        for (const char character : format.substr(0, length)) {
            // "{version}" becomes "{{version}}", which formatting turns back into "{version}" for
            // the tag passes to find.
            const bool isBraceOfTag = !tag.empty() && (character == '{' || character == '}');
            escaped.append(isBraceOfTag ? 2 : 1, character);
        }
        format.remove_prefix(length);
    }
    return escaped;
}

std::string_view TextLocalizationArgs::OwnTagAtStartOf(std::string_view text) const {
    for (const auto& [tag, value] : tags) {
        if (text.starts_with(tag)) return tag;
    }
    for (const auto& [tag, function] : tagsWithFunc) {
        if (text.starts_with(tag)) return tag;
    }
    return {};
}

}  // namespace Infrastructure
