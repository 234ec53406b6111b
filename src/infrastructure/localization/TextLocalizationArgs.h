#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Delegate.h"
#include "runtime/core/OrderedMap.h"
#include "runtime/core/Text.h"

namespace Infrastructure {

/// The recipe for one text. It can be kept, and built again after the language has changed.
struct TextLocalizationArgs {
    std::string key;
    /// For "{0}", "{1}"… Without any, braces in the translation are plain text.
    std::vector<Text::Argument> args;
    /// Replaced after the arguments, in this order.
    OrderedMap<std::string, Text::Argument> tags;
    /// Replaced last, by what the function gives when the text is built; an empty function removes its tag.
    OrderedMap<std::string, Delegate<Text::Argument()>> tagsWithFunc;

    TextLocalizationArgs() = default;
    TextLocalizationArgs(std::string key, std::vector<Text::Argument> args = {})
        : key(std::move(key)), args(std::move(args)) {}
    TextLocalizationArgs(const char* key) : key(key) {}

    /// With arguments, braces that are neither a placeholder nor one of its tags are a `FormatException`.
    [[nodiscard]] std::string ToString() const;

private:
    [[nodiscard]] std::string EscapeOwnTags(std::string_view format) const;
    [[nodiscard]] std::string_view OwnTagAtStartOf(std::string_view text) const;
};

}  // namespace Infrastructure
