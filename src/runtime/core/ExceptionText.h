#pragma once

#include <exception>
#include <string>

inline namespace Runtime {

/// Its kind and its message, as in "Runtime::FormatException: The text is malformed.".
[[nodiscard]] std::string FullTextOf(const std::exception& error);

}  // namespace Runtime
