#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/Enum.h"

/// UTF-8 text. Nothing here looks at the locale.
inline namespace Runtime {
namespace Text {

inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

/// One argument of `Format`. Numbers stay numbers until the placeholder says how to print them.
class Argument {
public:
    /// Takes numbers, texts, enums (by name), booleans ("True"), optionals (none is empty) and whatever has `ToString`.
    template <class T>
        requires(!std::same_as<T, Argument>)
    Argument(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            _value = std::string(value ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            _value = std::string(1, value);
        } else if constexpr (std::is_enum_v<T>) {
            _value = EnumName(value);
        } else if constexpr (std::signed_integral<T>) {
            _value = int64_t{value};
        } else if constexpr (std::unsigned_integral<T>) {
            _value = uint64_t{value};
        } else if constexpr (std::floating_point<T>) {
            _value = value;
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            _value = std::string(std::string_view(value));
        } else if constexpr (requires { value.ToString(); }) {
            _value = std::string(value.ToString());
        } else {
            *this = value.has_value() ? Argument(*value) : Argument("");
        }
    }

    /// Prints it. A number follows `pattern`: "F2", "D3", or digits such as "00", "0.##" and ".00", with halves rounded
    /// away from zero. Without one, a float takes the fewest digits that read back the same.
    [[nodiscard]] std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::string, int64_t, uint64_t, float, double> _value;
};

template <class T>
[[nodiscard]] std::string ToString(const T& value, std::string_view pattern = {}) {
    return Argument(value).ToString(pattern);
}

/// Fills "{0}" and "{1:0.##}"; "{{" and "}}" are braces. A stray brace or a missing argument is a `FormatException`.
[[nodiscard]] std::string FormatList(std::string_view format, std::span<const Argument> arguments);

template <class... Args>
[[nodiscard]] std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, std::array<Argument, sizeof...(Args)>{Argument(arguments)...});
}

/// True for an empty text too.
[[nodiscard]] bool IsWhiteSpace(std::string_view text);
[[nodiscard]] bool IsWhiteSpace(char32_t character);
[[nodiscard]] std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so the result is never empty.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);
[[nodiscard]] std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence, never looking into what it has inserted.
[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Change the case of Latin and Cyrillic letters.
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] std::string ToLower(std::string_view text);

/// Reads the code point at `position` and moves past it. An invalid byte reads as `REPLACEMENT_CHARACTER`.
[[nodiscard]] char32_t NextCodePoint(std::string_view text, size_t& position);
void AppendCodePoint(std::string& text, char32_t character);
[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);
/// At most `maxBytes` of the text, cut between characters and ended by "…" where it was cut: for outside input that a
/// message quotes.
[[nodiscard]] std::string Clip(std::string_view text, size_t maxBytes);

/// Reads a number in decimal that is the whole text, digits alone: none for a sign, white space, or a number past
/// 2^64 − 1. For numbers that files and peers give, where a sign or a space is as wrong as a letter.
[[nodiscard]] std::optional<uint64_t> TryParseDecimal(std::string_view text);

/// Reads a number that is the whole text, white space around it aside.
template <class Number>
[[nodiscard]] std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Text
}  // namespace Runtime
