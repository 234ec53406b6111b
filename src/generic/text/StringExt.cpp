/*
 * Formats numbers and joins words into camel case. Both camel case functions run the same loop and
 * differ only in the case given to the first letter of the first word.
 */
#include "generic/text/StringExt.h"

#include "runtime/core/Text.h"

namespace Generic::StringExt {
namespace {

using ChangeCase = std::string (*)(std::string_view);

// Cuts after the first code point rather than the first byte, so a letter of several bytes is
// changed whole. The rest of the word keeps its case.
std::string WithFirstLetter(std::string_view word, ChangeCase changeCase) {
    size_t length = 0;
    (void)Text::NextCodePoint(word, length);
    return changeCase(word.substr(0, length)).append(word.substr(length));
}

std::string ToCamelCase(std::string_view text, ChangeCase caseOfFirstWord) {
    std::string joined;
    for (const std::string& word : Text::Split(Text::Replace(text, "-", " "), ' ')) {
        // Neighbouring separators leave empty words, which are skipped. An empty `joined`
        // therefore marks the first real word, even after leading spaces.
        if (!word.empty()) joined += WithFirstLetter(word, joined.empty() ? caseOfFirstWord : &Text::ToUpper);
    }
    return joined.empty() ? std::string(text) : joined;
}

}  // namespace

std::string ToString_TwoOptionalDigits(float value) {
    return Text::ToString(value, "0.##");
}

std::string SignText(float value, std::string_view format) {
    return (value > 0 ? "+" : "") + Text::ToString(value, format);
}

std::string ToLowerCamelCase(std::string_view text) {
    return ToCamelCase(text, &Text::ToLower);
}

std::string ToUpperCamelCase(std::string_view text) {
    return ToCamelCase(text, &Text::ToUpper);
}

}  // namespace Generic::StringExt
