#pragma once

#include <string>
#include <string_view>

namespace Generic::StringExt {

/// At most two decimals, without trailing zeros.
[[nodiscard]] std::string ToString_TwoOptionalDigits(float value);
/// With a "+" before a number above 0.
[[nodiscard]] std::string SignText(float value, std::string_view format = "0.##");

/// "big red-dog" becomes "bigRedDog". A text without words stays as it is.
[[nodiscard]] std::string ToLowerCamelCase(std::string_view text);
/// "big red-dog" becomes "BigRedDog".
[[nodiscard]] std::string ToUpperCamelCase(std::string_view text);

}  // namespace Generic::StringExt
