/*
 * Formats numbers and placeholders, and reads, changes and writes UTF-8 text. `FormatList` copies
 * the format and hands each placeholder to `FillPlaceholder`, which picks the argument by its
 * index; `Argument::ToString` then prints it with the `Print` overload for its type. A number with
 * a pattern first becomes plain decimal digits, and the rounding works on those. Case changes and
 * the white-space test step through the text by code point with `NextCodePoint`, while `Trim` and
 * `Split` work on bytes.
 */
#include "runtime/core/Text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "runtime/core/Exception.h"

inline namespace Runtime {
namespace Text {
namespace {

struct NumberPattern {
    size_t minWhole = 1;
    size_t minFraction = 0;
    size_t maxFraction = 0;
};

// Needs a pattern that is not empty, which `Print` ensures. "F2" asks for exactly two decimals and
// "D3" for at least three whole digits; "0.0#" asks for at least one whole digit and one or two
// decimals.
NumberPattern ParseNumberPattern(std::string_view pattern) {
    if (const auto digits = TryParse<uint8_t>(pattern.substr(1))) {
        if (pattern[0] == 'F') return {.minFraction = *digits, .maxFraction = *digits};
        if (pattern[0] == 'D') return {.minWhole = *digits};
    }
    if (pattern.find_first_not_of("0#.") != std::string_view::npos) {
        throw FormatException(fmt::format("Unknown number format [ {} ].", pattern));
    }
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view fraction = pattern.substr(std::min(point + 1, pattern.size()));
    // When the fraction has no "0", `rfind` gives `npos`, and adding 1 wraps it to 0.
    return {.minWhole = static_cast<size_t>(std::ranges::count(pattern.substr(0, point), '0')),
            .minFraction = fraction.rfind('0') + 1,
            .maxFraction = fraction.size()};
}

void IncrementDigits(std::string& digits) {
    // The loop step turns each 9 into 0 on the way left: "199" becomes "200", while "99" runs out
    // of digits and gets a 1 in front.
    for (size_t i = digits.size(); i-- > 0; digits[i] = '0') {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
    }
    digits.insert(0, 1, '1');
}

/// Rounds in decimal, so that 1.005 gives "1.01" as a reader of "1.005" expects.
std::string ApplyPattern(std::string_view decimal, const NumberPattern& pattern) {
    const bool negative = decimal.starts_with('-');
    if (negative) decimal.remove_prefix(1);
    const size_t point = std::min(decimal.find('.'), decimal.size());

    std::string digits = Replace(decimal, ".", "");
    // Keeps one digit more than is shown, which alone decides the rounding: 1.005 at two decimals
    // leaves "1005", whose 5 turns "100" into "101".
    digits.resize(point + pattern.maxFraction + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) IncrementDigits(digits);

    // Split by counting from the end, because rounding may add a digit: 9.99 at one decimal
    // becomes "100", so "10" and "0".
    std::string whole = digits.substr(0, digits.size() - pattern.maxFraction);
    std::string fraction = digits.substr(whole.size());
    // Drops every leading zero, even a lone one, so that 0.5 under "#.#" prints ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < pattern.minWhole) whole.insert(0, pattern.minWhole - whole.size(), '0');
    while (fraction.size() > pattern.minFraction && fraction.back() == '0') fraction.pop_back();

    // Tested after rounding, so that -0.001 at two decimals prints "0.00" without a minus.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    return (negative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

// NaN and the infinities ignore the pattern. Without a pattern a huge or tiny value may get an
// exponent; with one it is written out in full, since `ApplyPattern` understands only digits, a
// minus and a point.
template <class Number>
std::string Print(Number value, std::string_view pattern) {
    std::string decimal;
    if constexpr (std::floating_point<Number>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        if (pattern.empty()) return Replace(fmt::format("{}", value), "e", "E");
        std::array<char, 400> buffer{};  // the longest double without an exponent
        decimal.assign(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr);
    } else {
        decimal = std::to_string(value);
    }
    return pattern.empty() ? decimal : ApplyPattern(decimal, ParseNumberPattern(pattern));
}

std::string Print(const std::string& text, std::string_view) {
    return text;
}

// "1:0.00" prints argument 1, counted from 0, with the pattern "0.00"; without a colon the pattern
// is empty.
std::string FillPlaceholder(std::string_view placeholder, std::span<const Argument> arguments) {
    const size_t colon = placeholder.find(':');
    const auto index = TryParse<size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        throw FormatException(fmt::format("No argument for the placeholder {{{}}}.", placeholder));
    }
    return arguments[*index].ToString(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

/// A run of capital letters and the distance to their small forms.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t toLower;
};
// The gap at 0xD7 is the multiplication sign, which has no small form.
constexpr CaseRange CASE_RANGES[] = {
    {U'A', U'Z', 0x20}, {0xC0, 0xD6, 0x20}, {0xD8, 0xDE, 0x20}, {0x400, 0x40F, 0x50}, {0x410, 0x42F, 0x20}};

std::string ChangeCase(std::string_view text, bool toUpper) {
    std::string result;
    for (size_t position = 0; position < text.size();) {
        char32_t character = NextCodePoint(text, position);
        for (const CaseRange& range : CASE_RANGES) {
            // A small letter is recognized by its capital. The subtraction may wrap below zero,
            // which gives a huge value outside every range.
            const char32_t capital = toUpper ? character - range.toLower : character;
            if (capital < range.first || capital > range.last) continue;
            character = toUpper ? capital : capital + range.toLower;
            break;
        }
        AppendCodePoint(result, character);
    }
    return result;
}

}  // namespace

std::string Argument::ToString(std::string_view pattern) const {
    return std::visit([pattern](const auto& value) { return Print(value, pattern); }, _value);
}

std::string FormatList(std::string_view format, std::span<const Argument> arguments) {
    std::string result;
    for (size_t i = 0; i < format.size(); ++i) {
        const char character = format[i];
        if (character != '{' && character != '}') {
            result += character;
        } else if (i + 1 < format.size() && format[i + 1] == character) {
            result += format[++i];
        } else {
            const size_t end = format.find('}', i);
            // `end == i` means that the character is itself a lone "}", and `npos` that a "{" is
            // never closed.
            if (end == i || end == std::string_view::npos) {
                throw FormatException(fmt::format("Unmatched brace in [ {} ].", format));
            }
            result += FillPlaceholder(format.substr(i + 1, end - i - 1), arguments);
            i = end;
        }
    }
    return result;
}

bool IsWhiteSpace(std::string_view text) {
    for (size_t position = 0; position < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, position))) return false;
    }
    return true;
}

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view SINGLES = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (character >= U'\t' && character <= U'\r') || (character >= 0x2000 && character <= 0x200A) ||
           SINGLES.find(character) != std::u32string_view::npos;
}

// Strips ASCII blanks only, fewer than `IsWhiteSpace` knows. The result is a view into the same
// text.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

// "a,,b" gives "a", "" and "b". Empty text gives one empty piece, so the list is never empty.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 forever, and the loop below would not move on.
    if (from.empty()) return std::string(text);
    std::string result;
    for (size_t at = 0; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

// On malformed input `position` moves by one byte only, so a caller's loop still advances and
// tries again at the next byte.
char32_t NextCodePoint(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(At(text, static_cast<long long>(position++)));
    if (lead < 0x80) return lead;

    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || position + following > text.size()) return REPLACEMENT_CHARACTER;

    // Keeps the payload bits of the lead: for "é", bytes C3 A9, one byte follows, the mask is
    // 0x1F, and 3 << 6 | 0x29 gives 0xE9.
    char32_t character = lead & (0x3F >> following);
    for (const unsigned char byte : text.substr(position, following)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Also rejects a value spread over more bytes than it needs, such as C0 80 for 0.
    if (character < SMALLEST[following] || character > 0x10FFFF || isSurrogate) return REPLACEMENT_CHARACTER;
    position += following;
    return character;
}

// Expects a code point of at most 0x10FFFF. 0x20AC needs two following bytes and becomes E2 82 AC.
void AppendCodePoint(std::string& text, char32_t character) {
    constexpr unsigned LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(LEADS[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::optional<uint64_t> TryParseDecimal(std::string_view text) {
    // Digits alone, so that only the error tells a number that does not fit: the end still points past its digits.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    uint64_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
    return number;
}

std::string Clip(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // Backs up to the first byte of a character: "aé" clipped to 2 bytes would split the "é", so
    // it gives "a…". The ellipsis comes on top of `maxBytes`.
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "…";
}

}  // namespace Text
}  // namespace Runtime
